// What the CAD actions read and what they may do: the editor as their labels and rules see it,
// and the editor's own commands that need more than its state (saving, the canvas, the layout).
import type { HatchPattern } from "@kirv/cad";
import type { DockLayout } from "../../../workbench";
import type { CadEditorState } from "../core/editorState";
import type { CadTool } from "../core/tools";

export type CadUpdate = (change: (s: CadEditorState) => CadEditorState) => void;

export interface CadActionState {
  tool: CadTool;
  saving: boolean;
  canUndo: boolean;
  canRedo: boolean;
  hasSelection: boolean;
  hasClipboard: boolean;
  gridSnap: boolean;
  objectSnap: boolean;
  ortho: boolean;
  angleStep: number;
  offsetDistance: number;
  hatchPattern: HatchPattern;
  hatchSpacing: number;
  filletRadius: number;
  themeId: string;
  layout: DockLayout;
  hasProject: boolean;
  viewModeLabel: string;
}

export interface CadEditorCommands {
  /** Changes the editor's state; `current` is the latest state. */
  update: CadUpdate;
  current: () => CadEditorState;
  newSheet: () => void;
  save: () => void;
  importDxf: () => void;
  exportDxf: () => void;
  exportPdf: () => void;
  print: () => void;
  close: () => void;
  zoomFit: () => void;
  zoomSelection: () => void;
  zoomIn: () => void;
  zoomOut: () => void;
  cycleViewMode: () => void;
  togglePanel: (id: string, open: boolean) => void;
  resetLayout: () => void;
  theme: (id: string) => void;
  askCustomColour: () => void;
  openProject: () => void;
  unfile: () => void;
}

export interface CadActionContext {
  readonly s: CadActionState;
  readonly a: CadEditorCommands;
}
