// The designer's arrangement: the left panels, the glass above the bottom panels, the
// right panels, and the strip of closed panels along the bottom.
import type { ReactNode } from "react";
import { ClosedPanelsStrip, DockPanel, isClosed, type DockSide } from "../../workbench";
import type { useDockLayout } from "../../workbench";
import { FLOATING_PANELS, hmiDock, hmiDockedOnly, hmiPanels } from "./core/hmiPanels";

export interface HmiDockFrameProps {
  readonly layout: ReturnType<typeof useDockLayout>;
  /** Each docked panel's content, by panel id. */
  readonly bodies: Readonly<Record<string, ReactNode>>;
  /** Extra header content, by panel id. */
  readonly headers?: Readonly<Record<string, ReactNode>>;
  /** Whether the floating panels have something to show; the strip offers them only then. */
  readonly withFloating: boolean;
  /** The glass and whatever lies directly above or below it. */
  readonly children: ReactNode;
}

/** A side's panels give up width before the glass does: together they take at most a quarter of the row. */
const SIDE = "flex min-w-0 max-w-[25%] shrink-0 [&>section]:!shrink [&>section]:min-w-0 [&>section]:overflow-hidden";

export function HmiDockFrame({ layout, bodies, headers, withFloating, children }: HmiDockFrameProps) {
  const panelsOn = (side: DockSide) =>
    hmiPanels
      .filter(
        (def) =>
          !FLOATING_PANELS.has(def.id) &&
          hmiDock.sideOf(layout.layout, def.id) === side &&
          !isClosed(layout.layout, def.id),
      )
      .map((def) => (
        <DockPanel
          key={def.id}
          dock={hmiDock}
          id={def.id}
          layout={layout.layout}
          actions={headers?.[def.id]}
          onResize={(size) => layout.setSize(def.id, size)}
          onClose={() => layout.setOpen(def.id, false)}
          onMove={(side) => layout.setSide(def.id, side)}
        >
          {bodies[def.id]}
        </DockPanel>
      ));
  return (
    <>
      <div className="flex min-h-0 flex-1">
        <div className={SIDE}>{panelsOn("left")}</div>
        <div className="flex min-w-0 flex-1 flex-col">
          {children}
          {panelsOn("bottom")}
        </div>
        <div className={SIDE}>{panelsOn("right")}</div>
      </div>
      <ClosedPanelsStrip
        dock={withFloating ? hmiDock : hmiDockedOnly}
        layout={layout.layout}
        onOpen={(id) => layout.setOpen(id, true)}
        onReset={layout.reset}
      />
    </>
  );
}
