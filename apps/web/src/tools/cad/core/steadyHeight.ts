// The status line's height while its fields change: the tallest it has been at the present width,
// so a field that comes and goes with the pointer (the snap kind, the coordinates) does not make
// the line, and with it the canvas, jump between one row and two. A new width starts afresh.

export interface SteadyHeight {
  width: number;
  height: number;
}

export function steadyHeight(kept: SteadyHeight, width: number, height: number): SteadyHeight {
  if (width !== kept.width || height > kept.height) return { width, height };
  return kept;
}
