// What opens over the designer: the canvas's context menu, the setup drawer, the hidden
// file pickers and the recorded-run drawer.
import type { LadderTag } from "@kirv/ladder";
import type { RefObject } from "react";
import { HiddenFileInput } from "../HiddenFileInput";
import { HmiContextMenu, type MenuState } from "../HmiContextMenu";
import { RecordedRunView } from "../RecordedRunView";
import { SetupDrawer, type SetupTab } from "../SetupDrawer";
import type { HmiActionContext } from "../core/hmiActions";
import { hmiContextItems } from "../core/hmiContextItems";
import type { DesignerDoc } from "./useDesignerDoc";
import type { HmiRun } from "./useHmiRun";

export interface DesignerOverlaysProps {
  readonly d: DesignerDoc;
  readonly ctx: HmiActionContext;
  readonly run: HmiRun;
  readonly menu: MenuState | null;
  readonly onCloseMenu: () => void;
  readonly setup: SetupTab | null;
  readonly onSetup: (tab: SetupTab | null) => void;
  readonly controllerTags: readonly LadderTag[];
  readonly jsonInputRef: RefObject<HTMLInputElement | null>;
  readonly svgInputRef: RefObject<HTMLInputElement | null>;
  readonly onJsonFile: (file: File) => void;
  readonly onSvgFile: (file: File) => void;
  readonly recorded: boolean;
  readonly onCloseRecorded: () => void;
}

export function DesignerOverlays({ d, ctx, run, menu, setup, jsonInputRef, svgInputRef, ...p }: DesignerOverlaysProps) {
  const { doc, state, dispatch } = d;
  // A paste from the context menu lands where the menu was opened.
  const menuCtx = menu && {
    ...ctx,
    a: { ...ctx.a, paste: () => dispatch({ type: "paste", at: menu.at }) },
  };
  return (
    <>
      {menu && menuCtx && (
        <HmiContextMenu menu={menu} items={hmiContextItems(menuCtx, menu.widget !== null)} onClose={p.onCloseMenu} />
      )}
      {setup !== null && (
        <SetupDrawer
          doc={doc}
          controllerTags={run.runtime?.liveTags ?? p.controllerTags}
          screenId={state.screenId}
          tab={setup}
          onTab={p.onSetup}
          onChange={(fn) => d.change(fn)}
          onClose={() => p.onSetup(null)}
        />
      )}
      <HiddenFileInput ref={jsonInputRef} accept=".json,application/json" label="Import JSON" onFile={p.onJsonFile} />
      <HiddenFileInput ref={svgInputRef} accept=".svg,image/svg+xml" label="Import symbol (SVG)" onFile={p.onSvgFile} />
      {p.recorded && (
        <RecordedRunView trends={doc.trends} runtime={run.runtime ?? run.lastRuntime} onClose={p.onCloseRecorded} />
      )}
    </>
  );
}
