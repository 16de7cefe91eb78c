// The designer's docked panels around the glass: the project tree, the tools, the
// properties of the selection, and the glass with the save error and the message bar.
import type { LadderTag } from "@kirv/ladder";
import type { RefObject } from "react";
import type { useDockLayout } from "../../../workbench";
import { HmiCanvas } from "../HmiCanvas";
import type { MenuState } from "../HmiContextMenu";
import { HmiDockFrame } from "../HmiDockFrame";
import { HmiMessageBar } from "../HmiMessageBar";
import { HmiProjectTree } from "../HmiProjectTree";
import { HmiToolsPanel } from "../HmiToolsPanel";
import { PropertyEditor } from "../PropertyEditor";
import type { SetupTab } from "../SetupDrawer";
import type { DocCommands } from "./docCommands";
import type { DesignerDoc } from "./useDesignerDoc";
import type { GlassZoom } from "./useGlassZoom";
import type { HmiRun } from "./useHmiRun";

export interface DesignerDockProps {
  readonly d: DesignerDoc;
  readonly cmd: DocCommands;
  readonly zoom: GlassZoom;
  readonly glassRef: RefObject<HTMLDivElement | null>;
  readonly run: HmiRun;
  readonly layout: ReturnType<typeof useDockLayout>;
  readonly withFloating: boolean;
  readonly controllerTags: readonly LadderTag[];
  readonly message: string | null;
  readonly onMessage: (message: string | null) => void;
  readonly onSetup: (tab: SetupTab) => void;
  readonly onMenu: (menu: MenuState) => void;
}

export function DesignerDock({ d, cmd, zoom, glassRef, run, layout, controllerTags, ...p }: DesignerDockProps) {
  const { doc, state, dispatch, selected, screen } = d;
  return (
    <HmiDockFrame
      layout={layout}
      withFloating={p.withFloating}
      headers={{
        properties: selected && (
          <span className="truncate text-[11px] text-ink-700">{selected.name ?? selected.kind}</span>
        ),
      }}
      bodies={{
        tree: (
          <HmiProjectTree
            doc={doc}
            name={d.name}
            screenId={state.screenId}
            controllerTagCount={controllerTags.length}
            onScreen={(id) => dispatch({ type: "screen", id })}
            onSetup={p.onSetup}
          />
        ),
        tools: <HmiToolsPanel runtime={run.runtime} frame={run.frame} onAdd={cmd.add} onAckAll={run.ackAll} />,
        properties: selected ? (
          <PropertyEditor
            widget={selected}
            controllerTags={controllerTags}
            hmiTags={doc.tags}
            screens={doc.screens}
            trends={doc.trends}
            onChange={cmd.patchSelected}
            onDelete={cmd.remove}
            onTrendPens={cmd.trendPens}
            onMessage={p.onMessage}
          />
        ) : (
          <p className="p-2 text-xs text-ink-500">
            Nothing selected. Pick an object on the panel, or add one from Tools.
          </p>
        ),
      }}
    >
      <div
        ref={glassRef}
        data-testid="hmi-glass-area"
        className="flex min-h-0 flex-1 items-start justify-center overflow-auto bg-ink-100 p-6"
        onWheel={(e) => {
          if (!(e.ctrlKey || e.metaKey)) return;
          zoom.step(e.deltaY < 0);
        }}
      >
        {screen === undefined ? (
          <p className="text-sm text-ink-500">This application has no screens.</p>
        ) : (
          <HmiCanvas
            app={doc}
            screen={screen}
            scale={zoom.scale}
            selected={state.selected}
            runtime={run.runtime}
            frame={run.frame}
            onSelect={(id) => dispatch({ type: "select", id })}
            onMove={cmd.move}
            onMenu={(at, id) => {
              dispatch({ type: "select", id });
              p.onMenu({ at, widget: id });
            }}
            onAcknowledged={run.redraw}
          />
        )}
      </div>
      {d.saveError !== null && (
        <p role="alert" className="border-t border-danger/40 bg-danger/10 px-3 py-1 text-xs text-danger">
          {d.saveError}
        </p>
      )}
      <HmiMessageBar message={p.message} onDismiss={() => p.onMessage(null)} />
    </HmiDockFrame>
  );
}
