// What the designer hands its action table: the state the rules read and the commands
// the actions run, gathered from the designer's hooks.
import { canRedo, canUndo } from "@kirv/hmi";
import { isClosed, type useDockLayout, type ViewModeState } from "../../../workbench";
import type { SetupTab } from "../SetupDrawer";
import type { HmiActionContext, HmiActionPlace, HmiMenuActions, HmiMenuState } from "../core/hmiActions";
import type { DocCommands } from "./docCommands";
import type { DesignerDoc } from "./useDesignerDoc";
import type { GlassZoom } from "./useGlassZoom";
import type { HmiRun } from "./useHmiRun";

export interface DesignerParts {
  readonly d: DesignerDoc;
  readonly cmd: DocCommands;
  readonly zoom: GlassZoom;
  readonly run: HmiRun;
  readonly layout: ReturnType<typeof useDockLayout>;
  readonly view: ViewModeState;
  readonly hasProgram: boolean;
  readonly hasControllerTags: boolean;
  readonly hasAssist: boolean;
  readonly exporting: boolean;
  readonly file: {
    readonly exportJson: () => void;
    readonly exportPanel: () => void;
    readonly importJson: () => void;
    readonly importSymbol: () => void;
  };
  readonly openLadder?: () => void;
  readonly close: () => void;
  readonly setSetup: (tab: SetupTab | null) => void;
  readonly setupOpen: boolean;
  readonly showRecordedRun: () => void;
}

export function designerActionContext(p: DesignerParts, place: HmiActionPlace = "menu"): HmiActionContext {
  const { d, cmd, layout, view } = p;
  const s: HmiMenuState = {
    unsaved: d.unsaved,
    saving: d.saving,
    exporting: p.exporting,
    canUndo: canUndo(d.state.history),
    canRedo: canRedo(d.state.history),
    canPaste: d.state.clipboard !== null,
    hasSelection: d.selected !== undefined,
    running: d.state.running,
    hasProgram: p.hasProgram,
    hasControllerTags: p.hasControllerTags,
    hasAssist: p.hasAssist,
    layout: layout.layout,
    viewMode: view.mode,
    canFullscreen: view.canFullscreen,
    symbolStyle: d.doc.symbolStyle ?? "schematic",
    screens: d.doc.screens,
    screenId: d.state.screenId,
  };
  const a: HmiMenuActions = {
    save: () => void d.save(),
    ...p.file,
    layoutFromTags: cmd.layOutFromTags,
    ...(p.openLadder ? { openLadder: p.openLadder } : {}),
    close: p.close,
    undo: () => d.dispatch({ type: "undo" }),
    redo: () => d.dispatch({ type: "redo" }),
    cut: cmd.cut,
    copy: () => d.dispatch({ type: "copy" }),
    paste: () => d.dispatch({ type: "paste" }),
    duplicate: cmd.duplicate,
    remove: cmd.remove,
    front: () => cmd.toFront(true),
    back: () => cmd.toFront(false),
    togglePanel: (id) => layout.setOpen(id, isClosed(layout.layout, id)),
    openPanel: (id) => layout.setOpen(id, true),
    fit: () => p.zoom.setZoom("fit"),
    actualSize: () => p.zoom.setZoom(1),
    zoomStep: p.zoom.step,
    cycleView: view.cycle,
    leaveFocus: () => {
      if (view.mode === "full") view.collapse();
      view.collapse();
    },
    symbols: (style) => d.change((app) => ({ ...app, symbolStyle: style })),
    resetLayout: layout.reset,
    insert: (kind) => cmd.add(kind),
    ...(p.hasAssist ? { describeScreen: () => layout.setOpen("assist", true) } : {}),
    newScreen: cmd.newScreen,
    goToScreen: (id) => d.dispatch({ type: "screen", id }),
    setup: p.setSetup,
    toggleSetup: () => p.setSetup(p.setupOpen ? null : "alarms"),
    run: p.run.startOrStop,
    ackAll: p.run.ackAll,
    recordedRun: p.showRecordedRun,
  };
  return { s, a, place };
}
