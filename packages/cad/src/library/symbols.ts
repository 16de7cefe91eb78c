import type { CadEntity, CadPoint } from "../model/types";
import { Pen } from "./pen";

export type SymbolFamily = "schematic" | "panel";

export interface CadSymbol {
  id: string;
  name: string;
  family: SymbolFamily;
  note: string;
  size: string;
  layer: string;
  build: (at: CadPoint) => CadEntity[];
}

const W = "WIRING";
const P = "PANEL";
const T = "TEXT";

function contactNo(pen: Pen, x: number, y: number): Pen {
  return pen
    .line(W, x, y, x + 5, y)
    .line(W, x + 5, y - 4, x + 5, y + 4)
    .line(W, x + 15, y - 4, x + 15, y + 4)
    .line(W, x + 15, y, x + 20, y);
}

const contactNc = (pen: Pen, x: number, y: number): Pen => contactNo(pen, x, y).line(W, x + 3, y + 5, x + 17, y - 5);

function symbol(
  id: string,
  name: string,
  family: SymbolFamily,
  size: string,
  note: string,
  draw: (pen: Pen, x: number, y: number) => unknown,
): CadSymbol {
  return {
    id,
    name,
    family,
    note,
    size,
    layer: family === "schematic" ? W : P,
    build: ({ x, y }) => {
      const pen = new Pen("s");
      draw(pen, x, y);
      return pen.entities;
    },
  };
}

export const cadSymbols: readonly CadSymbol[] = [
  symbol(
    "contact-no",
    "Contact, NO",
    "schematic",
    "20 mm",
    "Normally open. Closes when its coil energises.",
    contactNo,
  ),
  symbol(
    "contact-nc",
    "Contact, NC",
    "schematic",
    "20 mm",
    "Normally closed. The correct symbol for a stop button and an E-stop.",
    contactNc,
  ),
  symbol("coil", "Coil", "schematic", "20 mm", "Relay or contactor coil. The output end of a rung.", (pen, x, y) =>
    pen
      .line(W, x, y, x + 5, y)
      .arc(W, x + 10, y, 5, 90, 270)
      .arc(W, x + 10, y, 5, 270, 90)
      .line(W, x + 15, y, x + 20, y),
  ),
  symbol(
    "lamp",
    "Indicator lamp",
    "schematic",
    "12 mm",
    "Panel lamp. The cross distinguishes it from a plain circle.",
    (pen, x, y) =>
      pen
        .line(W, x, y, x + 5, y)
        .circle(W, x + 11, y, 6)
        .line(W, x + 6.8, y - 4.2, x + 15.2, y + 4.2)
        .line(W, x + 6.8, y + 4.2, x + 15.2, y - 4.2)
        .line(W, x + 17, y, x + 22, y),
  ),
  symbol("motor", "Motor", "schematic", "16 mm", "Three-phase motor. Label it with the tag and the kW.", (pen, x, y) =>
    pen
      .line(W, x, y, x + 5, y)
      .circle(W, x + 13, y, 8)
      .text(T, x + 10.5, y - 1.5, "M", 5),
  ),
  symbol("fuse", "Fuse", "schematic", "20 mm", "Rectangle with the line through it, per IEC 60617.", (pen, x, y) =>
    pen
      .line(W, x, y, x + 5, y)
      .rect(W, x + 5, y - 3, x + 15, y + 3)
      .line(W, x + 5, y, x + 15, y)
      .line(W, x + 15, y, x + 20, y),
  ),
  symbol(
    "isolator",
    "Isolator",
    "schematic",
    "20 mm",
    "Manual disconnect. The blade breaks the circuit.",
    (pen, x, y) =>
      pen
        .line(W, x, y, x + 5, y)
        .circle(W, x + 5, y, 1)
        .line(W, x + 5, y, x + 15, y + 7)
        .circle(W, x + 15, y, 1)
        .line(W, x + 15, y, x + 20, y),
  ),
  symbol(
    "estop",
    "E-stop",
    "schematic",
    "24 mm",
    "Mushroom head, latching, NC. Shown with the actuator.",
    (pen, x, y) =>
      contactNc(pen, x, y)
        .line(W, x + 10, y + 5, x + 10, y + 12)
        .arc(W, x + 10, y + 12, 4, 0, 180),
  ),
  symbol("din-rail", "DIN rail", "panel", "500 x 35 mm", "TS35, 500 mm. Trim the ends to the plate.", (pen, x, y) =>
    pen
      .rect(P, x, y, x + 500, y + 35)
      .line(P, x, y + 7.5, x + 500, y + 7.5)
      .line(P, x, y + 27.5, x + 500, y + 27.5)
      .text(T, x + 2, y + 15, "TS35 DIN rail", 4),
  ),
  symbol(
    "terminal",
    "Terminal",
    "panel",
    "6 x 50 mm",
    "Feed-through, 4 mm2, 6 mm pitch. Copy along the rail.",
    (pen, x, y) =>
      pen
        .rect(P, x, y, x + 6, y + 50)
        .circle(P, x + 3, y + 10, 1.6)
        .circle(P, x + 3, y + 40, 1.6),
  ),
  symbol(
    "mcb",
    "MCB, 1 pole",
    "panel",
    "17.5 x 80 mm",
    "One modular width. Three of these side by side is a 3-pole.",
    (pen, x, y) =>
      pen
        .rect(P, x, y, x + 17.5, y + 80)
        .rect(P, x + 4, y + 30, x + 13.5, y + 50)
        .text(T, x + 2, y + 60, "MCB", 4),
  ),
  symbol(
    "contactor",
    "Contactor",
    "panel",
    "45 x 80 mm",
    "45 mm frame, to about 25 A. Check the real part before you commit.",
    (pen, x, y) =>
      pen
        .rect(P, x, y, x + 45, y + 80)
        .line(P, x, y + 55, x + 45, y + 55)
        .text(T, x + 3, y + 62, "KM", 5),
  ),
  symbol("plc-module", "I/O module", "panel", "35 x 130 mm", "16-channel card with its terminal rows.", (pen, x, y) => {
    pen.rect(P, x, y, x + 35, y + 130);
    for (let n = 0; n < 16; n++) pen.circle(P, x + 8, y + 8 + 7.5 * n, 1.4).circle(P, x + 27, y + 8 + 7.5 * n, 1.4);
    pen.text(T, x + 3, y + 132, "I/O module", 4);
  }),
  symbol("gland", "Cable gland", "panel", "M20", "M20, takes most control cable.", (pen, x, y) =>
    pen.circle(P, x, y, 10).circle(P, x, y, 6.5),
  ),
  symbol("trunking", "Trunking", "panel", "400 x 60 mm", "40 x 60 slotted, 400 mm run.", (pen, x, y) => {
    pen.rect(P, x, y, x + 400, y + 60);
    for (let sx = x + 10; sx < x + 395; sx += 15) pen.line(P, sx, y + 6, sx, y + 54);
  }),
];

export function findSymbol(id: string): CadSymbol | undefined {
  return cadSymbols.find((s) => s.id === id);
}
