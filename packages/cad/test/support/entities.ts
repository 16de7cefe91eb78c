import type { CadEntity } from "../../src";

export const p = (x: number, y: number) => ({ x, y });

export const line = (id: string, a: [number, number], b: [number, number], layer = "0"): CadEntity => ({
  id,
  layer,
  type: "line",
  a: p(...a),
  b: p(...b),
});
