// The shapes of an instruction's symbol in a 74 × 32 box (y down), shared by the
// canvas (as SVG) and the printout (scaled into its cell). Contacts for the
// conditions, boxes for the other instructions, coils for the bit outputs.

import type { LogicNode } from "../model/logicNode";

export const SYMBOL_WIDTH = 74;
export const SYMBOL_HEIGHT = 32;
/** The wire's top edge in the symbol box; it is 2 px high, so its centre is at 16. */
export const WIRE_Y = 15;

/** A filled rectangle, turned by `rotate` degrees about its centre when given. */
export interface RectShape {
  readonly kind: "rect";
  readonly x: number;
  readonly y: number;
  readonly w: number;
  readonly h: number;
  readonly rotate?: number;
}

/** An outlined rectangle. */
export interface BoxShape {
  readonly kind: "box";
  readonly x: number;
  readonly y: number;
  readonly w: number;
  readonly h: number;
  readonly stroke: number;
  readonly radius: number;
}

/** A half-circle stroke from (x1, y1) to (x2, y2); `sweep` 0 bulges left, 1 right. */
export interface ArcShape {
  readonly kind: "arc";
  readonly x1: number;
  readonly y1: number;
  readonly x2: number;
  readonly y2: number;
  readonly r: number;
  readonly sweep: 0 | 1;
  readonly stroke: number;
}

/** Bold text centred on x with its baseline at y. */
export interface TextShape {
  readonly kind: "text";
  readonly text: string;
  readonly x: number;
  readonly y: number;
  readonly size: number;
}

export type SymbolShape = RectShape | BoxShape | ArcShape | TextShape;

const CONTACTS = new Set(["XIC", "XIO", "ONS", "EQU", "NEQ", "GRT", "LES", "GEQ", "LEQ"]);
const COILS = new Set(["OTE", "OTL", "OTU"]);
const BOXES = new Set(["TON", "TOF", "CTU", "CTD", "RES", "JSR", "MOV", "ADD", "SUB", "MUL", "DIV"]);

export type SymbolKind = "contact" | "box" | "coil";

/** How a type is drawn: known conditions as contacts, other known instructions as boxes, the rest as coils. */
export function symbolKind(type: string): SymbolKind {
  if (CONTACTS.has(type)) return "contact";
  if (BOXES.has(type)) return "box";
  return "coil";
}

/** The SVG path of an arc shape. */
export function arcPath(arc: ArcShape): string {
  return `M ${arc.x1} ${arc.y1} A ${arc.r} ${arc.r} 0 0 ${arc.sweep} ${arc.x2} ${arc.y2}`;
}

/** Points along an arc shape, for writers that draw only straight lines. */
export function arcPoints(arc: ArcShape, steps = 12): { x: number; y: number }[] {
  const cx = (arc.x1 + arc.x2) / 2;
  const cy = (arc.y1 + arc.y2) / 2;
  const start = Math.atan2(arc.y1 - cy, arc.x1 - cx);
  // On screen (y down) sweep 0 runs counter-clockwise, through the left for a top-to-bottom arc.
  const turn = arc.sweep === 1 ? Math.PI : -Math.PI;
  return Array.from({ length: steps + 1 }, (_, i) => {
    const a = start + (turn * i) / steps;
    return { x: cx + arc.r * Math.cos(a), y: cy + arc.r * Math.sin(a) };
  });
}

function contact(type: string): SymbolShape[] {
  const shapes: SymbolShape[] = [
    { kind: "rect", x: 0, y: WIRE_Y, w: 21, h: 2 },
    { kind: "rect", x: 53, y: WIRE_Y, w: 21, h: 2 },
    { kind: "rect", x: 21, y: 4, w: 2.5, h: 24 },
    { kind: "rect", x: 50.5, y: 4, w: 2.5, h: 24 },
  ];
  if (type === "XIO") shapes.push({ kind: "rect", x: 37 - 18, y: 16 - 1.25, w: 36, h: 2.5, rotate: -48 });
  if (type !== "XIC" && type !== "XIO") {
    shapes.push({ kind: "text", text: type === "ONS" ? "P" : type, x: 37, y: 19.2, size: 9 });
  }
  return shapes;
}

function box(type: string): SymbolShape[] {
  return [
    { kind: "rect", x: 0, y: WIRE_Y, w: 9, h: 2 },
    { kind: "rect", x: 65, y: WIRE_Y, w: 9, h: 2 },
    { kind: "box", x: 10, y: 3, w: 54, h: 26, stroke: 2, radius: 2 },
    { kind: "text", text: type, x: 37, y: 19.5, size: 10 },
  ];
}

function coil(type: string): SymbolShape[] {
  const shapes: SymbolShape[] = [
    { kind: "rect", x: 0, y: WIRE_Y, w: 17, h: 2 },
    { kind: "rect", x: 57, y: WIRE_Y, w: 17, h: 2 },
    { kind: "arc", x1: 30, y1: 3, x2: 30, y2: 29, r: 13, sweep: 0, stroke: 2.4 },
    { kind: "arc", x1: 44, y1: 3, x2: 44, y2: 29, r: 13, sweep: 1, stroke: 2.4 },
  ];
  if (type === "OTL") shapes.push({ kind: "text", text: "S", x: 37, y: 20, size: 11 });
  if (type === "OTU") shapes.push({ kind: "text", text: "R", x: 37, y: 20, size: 11 });
  return shapes;
}

/** The shapes of an instruction's symbol in its 74 × 32 box. */
export function instructionSymbol(type: string): SymbolShape[] {
  const kind = symbolKind(type);
  if (kind === "contact") return contact(type);
  if (kind === "box") return box(type);
  return coil(type);
}

/** The shapes of a palette button's small symbol in a 24 × 14 box. */
export function paletteSymbol(type: string): SymbolShape[] {
  const kind = symbolKind(type);
  if (kind === "contact" && (type === "XIC" || type === "XIO" || type === "ONS")) {
    const shapes: SymbolShape[] = [
      { kind: "rect", x: 0, y: 6, w: 7, h: 2 },
      { kind: "rect", x: 17, y: 6, w: 7, h: 2 },
      { kind: "rect", x: 7, y: 1, w: 2, h: 12 },
      { kind: "rect", x: 15, y: 1, w: 2, h: 12 },
    ];
    if (type === "XIO") shapes.push({ kind: "rect", x: 6, y: 6.25, w: 12, h: 1.5, rotate: -36 });
    if (type === "ONS") shapes.push({ kind: "text", text: "P", x: 12, y: 9.5, size: 7 });
    return shapes;
  }
  if (kind === "coil" && COILS.has(type)) {
    const shapes: SymbolShape[] = [
      { kind: "rect", x: 0, y: 6, w: 6, h: 2 },
      { kind: "rect", x: 18, y: 6, w: 6, h: 2 },
      { kind: "arc", x1: 11, y1: 1, x2: 11, y2: 13, r: 6, sweep: 0, stroke: 1.6 },
      { kind: "arc", x1: 13, y1: 1, x2: 13, y2: 13, r: 6, sweep: 1, stroke: 1.6 },
    ];
    if (type === "OTL") shapes.push({ kind: "text", text: "S", x: 12, y: 9.5, size: 7 });
    if (type === "OTU") shapes.push({ kind: "text", text: "R", x: 12, y: 9.5, size: 7 });
    return shapes;
  }
  return [
    { kind: "rect", x: 0, y: 6, w: 3, h: 2 },
    { kind: "rect", x: 21, y: 6, w: 3, h: 2 },
    { kind: "box", x: 3.75, y: 0.75, w: 16.5, h: 12.5, stroke: 1.5, radius: 1.5 },
    { kind: "text", text: type, x: 12, y: 9.6, size: 7.5 },
  ];
}

/** Whether a node draws as a coil in the logic (an output type that ended up among the conditions). */
export function drawsAsCoil(node: LogicNode): boolean {
  return node.kind === "el" && symbolKind(node.type) === "coil";
}
