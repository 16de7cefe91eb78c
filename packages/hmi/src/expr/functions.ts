// The functions an expression may call, by lower-case name. A Map, so names
// such as "constructor" are simply unknown.

export interface ExprFunction {
  readonly min: number;
  readonly max: number;
  readonly apply: (args: readonly number[]) => number;
}

const a = (args: readonly number[], i: number): number => args[i] ?? 0;

function round(v: number, digits: number): number {
  const m = 10 ** Math.trunc(digits);
  return Math.round(v * m) / m;
}

function scale(v: number, inLo: number, inHi: number, outLo: number, outHi: number): number {
  if (inHi === inLo) return outLo;
  return ((outHi - outLo) / (inHi - inLo)) * (v - inLo) + outLo;
}

export const FUNCTIONS: ReadonlyMap<string, ExprFunction> = new Map<string, ExprFunction>([
  ["abs", { min: 1, max: 1, apply: (x) => Math.abs(a(x, 0)) }],
  ["round", { min: 1, max: 2, apply: (x) => round(a(x, 0), a(x, 1)) }],
  ["floor", { min: 1, max: 1, apply: (x) => Math.floor(a(x, 0)) }],
  ["ceil", { min: 1, max: 1, apply: (x) => Math.ceil(a(x, 0)) }],
  ["sqrt", { min: 1, max: 1, apply: (x) => Math.sqrt(a(x, 0)) }],
  ["min", { min: 1, max: 8, apply: (x) => Math.min(...x) }],
  ["max", { min: 1, max: 8, apply: (x) => Math.max(...x) }],
  ["clamp", { min: 3, max: 3, apply: (x) => Math.min(Math.max(a(x, 0), a(x, 1)), a(x, 2)) }],
  ["scale", { min: 5, max: 5, apply: (x) => scale(a(x, 0), a(x, 1), a(x, 2), a(x, 3), a(x, 4)) }],
]);

/** "3" or "1 to 8". */
export function arityText(f: ExprFunction): string {
  return f.min === f.max ? String(f.min) : `${f.min} to ${f.max}`;
}
