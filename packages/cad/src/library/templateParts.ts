import type { SheetSize } from "./sheetSizes";
import type { Pen } from "./pen";
import { findSymbol } from "./symbols";

// Rails and columns: the frame of a schematic sheet. Returns the top rail's y.
export function railsAndColumns(pen: Pen, sheet: SheetSize, top: string, bottom: string, n: number): number {
  const r = sheet.w - 20;
  const t = sheet.h - 40;
  pen.line("WIRING", 30, t, r, t).line("WIRING", 30, 90, r, 90);
  pen.text("TEXT", 30, t + 4, top, 3.5).text("TEXT", 30, 83, bottom, 3.5);
  const width = (r - 30) / n;
  for (let k = 1; k <= n; k++) {
    const c = 30 + width * (k - 0.5);
    pen.text("TEXT", c - 2, t + 10, String(k)).line("NOTES", c, t, c, t + 6);
  }
  return t;
}

export function terminalMark(pen: Pen, x: number, y: number, label: string): void {
  pen.circle("PANEL", x, y, 1.6).text("TEXT", x - 3, y + 4, label, 2.5);
}

// A library symbol at a point, its ids re-made with the template's prefix.
export function placeSymbol(pen: Pen, id: string, x: number, y: number): void {
  const symbol = findSymbol(id);
  if (!symbol) throw new Error(`unknown symbol ${id}`);
  for (const e of symbol.build({ x, y })) {
    const { id: _id, ...rest } = e;
    pen.push([{ ...rest, id: pen.nextId() } as typeof e]);
  }
}

export function box(pen: Pen, x1: number, y1: number, x2: number, y2: number, label: string): void {
  pen.rect("PANEL", x1, y1, x2, y2).text("TEXT", x1 + 2, y2 + 2, label);
}
