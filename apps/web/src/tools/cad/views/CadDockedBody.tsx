// The editor's body: the docked panels in their side columns and under the middle, round the
// canvas. The panels of a side share one column, one above the other.
import { useRef, type ReactNode } from "react";
import { DockPanel, isClosed, type useDockLayout } from "../../../workbench";
import { cadDock, cadPanels } from "../cadPanels";
import { columnResize, fitColumns, shownLayout, sideColumn, type ColumnSide } from "../core/panelFit";
import { useBoxWidth } from "../editor/useBoxSize";

export interface CadDockedBodyProps {
  layout: ReturnType<typeof useDockLayout>;
  panelBody: (panelId: string) => ReactNode;
  /** The middle: the canvas and the status line. */
  children: ReactNode;
}

export function CadDockedBody({ layout, panelBody, children }: CadDockedBodyProps) {
  const bodyBox = useRef<HTMLDivElement>(null);
  const bodyWidth = useBoxWidth(bodyBox);
  const columns = {
    left: sideColumn(cadDock, layout.layout, "left"),
    right: sideColumn(cadDock, layout.layout, "right"),
  };
  // Until the body has been measured the columns take their stored sizes.
  const shown =
    bodyWidth > 0
      ? fitColumns(columns.left, columns.right, bodyWidth)
      : { left: columns.left.size, right: columns.right.size };
  const onScreen = shownLayout(cadDock, layout.layout, shown);

  const panel = (panelId: string) => (
    <DockPanel
      key={panelId}
      dock={cadDock}
      id={panelId}
      layout={onScreen}
      onResize={(px) => {
        for (const [each, size] of columnResize(cadDock, layout.layout, panelId, px)) layout.setSize(each, size);
      }}
      onClose={() => layout.setOpen(panelId, false)}
      onMove={(next) => layout.setSide(panelId, next)}
    >
      {panelBody(panelId)}
    </DockPanel>
  );
  const column = (side: ColumnSide) =>
    columns[side].ids.length > 0 && (
      <div
        data-testid={`cad-column-${side}`}
        className="flex min-h-0 shrink-0 flex-col [&>section]:min-h-0 [&>section]:w-full! [&>section]:flex-1!"
        style={{ width: shown[side] }}
      >
        {columns[side].ids.map(panel)}
      </div>
    );
  const bottomPanels = cadPanels
    .filter((def) => cadDock.sideOf(layout.layout, def.id) === "bottom" && !isClosed(layout.layout, def.id))
    .map((def) => panel(def.id));

  return (
    <div ref={bodyBox} className="mt-2 flex min-h-0 flex-1">
      {column("left")}
      <div className="flex min-w-0 flex-1 flex-col">
        {children}
        {bottomPanels}
      </div>
      {column("right")}
    </div>
  );
}
