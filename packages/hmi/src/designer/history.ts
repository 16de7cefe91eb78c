// The designer's undo history: `past` ends with the current document, `future`
// holds what was undone. A change empties `future`; `past` keeps the newest 50.

export interface History<T> {
  readonly past: readonly T[];
  readonly future: readonly T[];
}

export const HISTORY_LIMIT = 50;

export function startHistory<T>(doc: T): History<T> {
  return { past: [doc], future: [] };
}

export function currentDoc<T>(h: History<T>): T {
  return h.past[h.past.length - 1] as T;
}

/** The history with `change` applied to the current document as one step. */
export function commit<T>(h: History<T>, change: (doc: T) => T): History<T> {
  const next = change(structuredClone(currentDoc(h)));
  return { past: [...h.past, next].slice(-HISTORY_LIMIT), future: [] };
}

export const canUndo = <T>(h: History<T>): boolean => h.past.length > 1;
export const canRedo = <T>(h: History<T>): boolean => h.future.length > 0;

export function undo<T>(h: History<T>): History<T> {
  if (!canUndo(h)) return h;
  return { past: h.past.slice(0, -1), future: [currentDoc(h), ...h.future] };
}

export function redo<T>(h: History<T>): History<T> {
  const [next, ...rest] = h.future;
  if (next === undefined) return h;
  return { past: [...h.past, next], future: rest };
}
