// The work area: the instruction bar on top; the project tree, the canvas, the I/O
// panel and the docked simulator in a row; Messages; the dock strip; the bottom dock.
// In a small window the panels give up room down to their minimum sizes before the
// row scrolls sideways or the canvas row gets short.
import { useEffect, useRef, type ReactNode } from "react";
import { isClosed } from "../../../workbench";
import { editorPanel } from "../ladderPanels";
import { DockStrip } from "./DockStrip";
import { PanelFrame } from "./PanelFrame";
import { PanelResizer } from "./PanelResizer";
import type { EditorLayout } from "./useEditorLayout";

export interface EditorWorkAreaProps {
  layout: EditorLayout;
  /** The content of each panel. */
  body: (id: string) => ReactNode;
  canvas: ReactNode;
  onHelp?: (topic: string) => void;
  /** Closing a panel; the editor stops a run when the simulator closes. */
  onClose?: (id: string) => void;
  /** Panels shown in their own window instead of here. */
  floating?: readonly string[];
  bottomDock?: ReactNode;
  /** Buttons in a panel's title bar. */
  actions?: (id: string) => ReactNode;
}

export function EditorWorkArea(props: EditorWorkAreaProps) {
  const { layout, body, canvas, onHelp, onClose, floating = [], bottomDock, actions } = props;
  const shown = (id: string) => !isClosed(layout.layout, id) && !floating.includes(id);
  const size = (id: string) => layout.layout[id]?.size ?? 0;
  const least = (id: string) => editorPanel(id)?.min ?? 0;
  const close = (id: string) => {
    layout.setOpen(id, false);
    onClose?.(id);
  };
  const frame = (id: string) => (
    <PanelFrame id={id} onClose={close} onHelp={onHelp} actions={actions?.(id)}>
      {body(id)}
    </PanelFrame>
  );
  // A simulator docked into a row too narrow for it is scrolled into view as it opens.
  const row = useRef<HTMLDivElement>(null);
  const simShown = shown("sim");
  useEffect(() => {
    const el = row.current;
    if (simShown && el) el.scrollLeft = el.scrollWidth;
  }, [simShown]);
  const seam = (id: string, axis: "x" | "y", invert: boolean) => (
    <PanelResizer id={id} axis={axis} invert={invert} size={size(id)} onSize={layout.setSize} />
  );
  const side = (id: string, invert: boolean) =>
    shown(id) && (
      <>
        {invert && seam(id, "x", true)}
        <div className="flex" style={{ flex: `0 1 ${size(id)}px`, minWidth: least(id) }}>
          {frame(id)}
        </div>
        {!invert && seam(id, "x", false)}
      </>
    );

  return (
    <div className="flex min-h-0 flex-1 flex-col bg-[#E9EDF2] p-2">
      {shown("instructions") && (
        <>
          <div className="flex" style={{ flex: `0 1 ${size("instructions")}px`, minHeight: least("instructions") }}>
            {frame("instructions")}
          </div>
          {seam("instructions", "y", false)}
        </>
      )}
      <div ref={row} className="flex flex-[1_0_170px] overflow-x-auto" data-testid="panel-row">
        {side("tree", false)}
        <div className="flex min-w-[360px] flex-[1_1_0] flex-col">{canvas}</div>
        {side("io", true)}
        {side("sim", true)}
      </div>
      {shown("messages") && (
        <>
          {/* Messages gives up height before the instruction bar does. */}
          {seam("messages", "y", true)}
          <div className="flex" style={{ flex: `0 4 ${size("messages")}px`, minHeight: least("messages") }}>
            {frame("messages")}
          </div>
        </>
      )}
      <div className="mt-1 shrink-0">
        <DockStrip layout={layout.layout} onOpen={(id) => layout.setOpen(id, true)} onReset={layout.reset} />
      </div>
      {bottomDock}
    </div>
  );
}
