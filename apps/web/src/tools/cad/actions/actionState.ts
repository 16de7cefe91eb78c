// The editor's state as the actions' labels and rules read it.
import type { DockLayout } from "../../../workbench";
import type { CadEditorState } from "../core/editorState";
import { canRedo, canUndo } from "../core/history";
import type { CadActionState } from "./context";

export interface CadFrameState {
  themeId: string;
  layout: DockLayout;
  hasProject: boolean;
  viewModeLabel: string;
}

export const actionStateOf = (s: CadEditorState, frame: CadFrameState): CadActionState => ({
  tool: s.tool,
  saving: s.history.saving,
  canUndo: canUndo(s.history),
  canRedo: canRedo(s.history),
  hasSelection: s.selection.length > 0,
  hasClipboard: s.clipboard.length > 0,
  gridSnap: s.gridSnap,
  objectSnap: s.objectSnap,
  ortho: s.ortho,
  angleStep: s.angleStep,
  offsetDistance: s.offsetDistance,
  hatchPattern: s.hatchPattern,
  hatchSpacing: s.hatchSpacing,
  filletRadius: s.filletRadius,
  ...frame,
});
