// Undo history of drawing snapshots (newest 60), and what counts as saved.
import type { CadDrawing } from "@kirv/cad";

export const HISTORY_LIMIT = 60;

export interface CadHistory {
  snapshots: readonly CadDrawing[];
  index: number;
  // Grows with every change of the drawing or the name, undo and redo included.
  revision: number;
  savedRevision: number;
  saving: boolean;
}

export function createHistory(drawing: CadDrawing): CadHistory {
  return { snapshots: [drawing], index: 0, revision: 0, savedRevision: 0, saving: false };
}

export const currentDrawing = (h: CadHistory): CadDrawing => h.snapshots[h.index] as CadDrawing;
export const canUndo = (h: CadHistory): boolean => h.index > 0;
export const canRedo = (h: CadHistory): boolean => h.index < h.snapshots.length - 1;
export const isUnsaved = (h: CadHistory): boolean => h.revision !== h.savedRevision;

export function commit(h: CadHistory, drawing: CadDrawing): CadHistory {
  const kept = [...h.snapshots.slice(0, h.index + 1), drawing].slice(-HISTORY_LIMIT);
  return { ...h, snapshots: kept, index: kept.length - 1, revision: h.revision + 1 };
}

export function undo(h: CadHistory): CadHistory {
  return canUndo(h) ? { ...h, index: h.index - 1, revision: h.revision + 1 } : h;
}

export function redo(h: CadHistory): CadHistory {
  return canRedo(h) ? { ...h, index: h.index + 1, revision: h.revision + 1 } : h;
}

// Editing the sheet's name.
export const touch = (h: CadHistory): CadHistory => ({ ...h, revision: h.revision + 1 });

export const saveStarted = (h: CadHistory): CadHistory => ({ ...h, saving: true });

// A save marks saved only the revision it sent; edits made meanwhile stay unsaved.
export function saveFinished(h: CadHistory, sentRevision: number, ok: boolean): CadHistory {
  return { ...h, saving: false, savedRevision: ok ? Math.max(h.savedRevision, sentRevision) : h.savedRevision };
}
