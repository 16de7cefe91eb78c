// A printout of a ladder program: a cover sheet, the I/O schedule and every rung of
// every routine, each as neutral text and as a drawing between the rails.

import { neutralRung } from "../convert/neutralText";
import { deviceLabels } from "../model/devices";
import type { LadderProgram, LadderTag } from "../model/program";
import { routinesOf } from "../model/routines";
import type { PdfWriter } from "./pdfWriter";
import { rungDrawing, type PlacedElement } from "./rungDrawing";
import { type SymbolShape, SYMBOL_WIDTH, arcPoints, instructionSymbol } from "../draw/symbolShapes";

const MARGIN = 14;
const CELL_W = 30;
const CELL_H = 13;

function useOf(tag: LadderTag): string {
  if (tag.isInput) return "input";
  if (tag.isOutput) return "output";
  return "internal";
}

/** The rows of the I/O schedule: name, address, type, use, device, comment. */
export function ioSchedule(program: LadderProgram): string[][] {
  return program.tags.map((tag) => [
    tag.name,
    tag.address ?? "-",
    tag.type,
    useOf(tag),
    tag.device ? deviceLabels[tag.device] : "-",
    tag.comment ?? "",
  ]);
}

/** A page writer that starts a new page when the next block does not fit. */
function pages(pdf: PdfWriter) {
  let y = MARGIN;
  return {
    get y() {
      return y;
    },
    need(height: number) {
      if (y + height > pdf.height - MARGIN) {
        pdf.addPage();
        y = MARGIN;
      }
    },
    advance(height: number) {
      y += height;
    },
    newPage() {
      pdf.addPage();
      y = MARGIN;
    },
  };
}

/** Millimetres per pixel of the canvas's 74 × 32 symbol on paper. */
const SYMBOL_SCALE = 0.26;

/** Draws symbol shapes with their top left at (x, y), scaled by (sx, sy). */
function drawShapes(pdf: PdfWriter, shapes: readonly SymbolShape[], x: number, y: number, sx: number, sy: number) {
  const px = (v: number) => x + v * sx;
  const py = (v: number) => y + v * sy;
  for (const shape of shapes) {
    if (shape.kind === "rect") {
      // The symbols' filled bars are thin: drawn as a line along their length.
      const cx = shape.x + shape.w / 2;
      const cy = shape.y + shape.h / 2;
      const half = Math.max(shape.w, shape.h) / 2;
      const along = (shape.w >= shape.h ? 0 : 90) + (shape.rotate ?? 0);
      const dx = half * Math.cos((along * Math.PI) / 180);
      const dy = half * Math.sin((along * Math.PI) / 180);
      pdf.line(px(cx - dx), py(cy - dy), px(cx + dx), py(cy + dy));
    } else if (shape.kind === "box") {
      pdf.rect(px(shape.x), py(shape.y), shape.w * sx, shape.h * sy);
    } else if (shape.kind === "arc") {
      const points = arcPoints(shape, 10);
      for (let i = 1; i < points.length; i += 1) {
        pdf.line(px(points[i - 1]!.x), py(points[i - 1]!.y), px(points[i]!.x), py(points[i]!.y));
      }
    } else {
      // Text sizes are in pixels; the writer takes points and places text by its top.
      const size = shape.size * sy * 2.835;
      pdf.font(size, "bold");
      pdf.text(shape.text, px(shape.x), py(shape.y) - size * 0.26, "center");
    }
  }
}

/** An instruction in its cell: the tag on top, the canvas's symbol on the wire, stubs to the cell's edges. */
function drawSymbol(pdf: PdfWriter, el: PlacedElement, x: number, y: number, cellW: number): void {
  const mid = y + CELL_H / 2;
  const cx = x + cellW / 2;
  pdf.font(6.5);
  pdf.text(el.tag || "?", cx, y + 0.5, "center");
  const sx = Math.min(SYMBOL_SCALE, cellW / SYMBOL_WIDTH);
  const sy = SYMBOL_SCALE;
  const left = cx - (SYMBOL_WIDTH * sx) / 2;
  const right = cx + (SYMBOL_WIDTH * sx) / 2;
  pdf.line(x, mid, left, mid);
  pdf.line(right, mid, x + cellW, mid);
  drawShapes(pdf, instructionSymbol(el.type), left, mid - 16 * sy, sx, sy);
}

function drawRung(pdf: PdfWriter, rung: Parameters<typeof rungDrawing>[0], top: number): number {
  const drawing = rungDrawing(rung);
  const left = MARGIN + 4;
  const right = pdf.width - MARGIN - 4;
  const height = drawing.rows * CELL_H;
  // A long rung is drawn with narrower cells so it fits between the rails.
  const cellW = Math.min(CELL_W, (right - left) / (drawing.cols + 1));
  const mid = (row: number) => top + row * CELL_H + CELL_H / 2;
  const colX = (col: number) => left + col * cellW;
  // The output column stands against the right rail.
  const outX = right - cellW;
  pdf.line(left, top, left, top + height);
  pdf.line(right, top, right, top + height);
  for (const el of drawing.elements) drawSymbol(pdf, el, colX(el.col), top + el.row * CELL_H, cellW);
  for (const wire of drawing.wires) pdf.line(colX(wire.col), mid(wire.row), colX(wire.col2), mid(wire.row2));
  // From the end of the conditions to the output column.
  pdf.line(colX(drawing.cols), mid(0), outX, mid(0));
  if (drawing.outputs.length === 0) pdf.line(outX, mid(0), right, mid(0));
  for (const el of drawing.outputs) {
    drawSymbol(pdf, el, outX, top + el.row * CELL_H, cellW);
    if (el.row > 0) pdf.line(outX, mid(0), outX, mid(el.row));
  }
  return height;
}

/** Draws the program's printout with `pdf`, which holds its first, empty page. `printed` is the date on the cover. */
export function programPdf(program: LadderProgram, printed: string, pdf: PdfWriter): void {
  const routines = routinesOf(program);
  const rungCount = routines.reduce((sum, r) => sum + r.rungs.length, 0);

  pdf.font(24, "bold");
  pdf.text(program.name || "Untitled program", MARGIN, 50);
  pdf.font(12);
  const facts = [
    `Printed ${printed}`,
    `${routines.length} routine${routines.length === 1 ? "" : "s"}, ${rungCount} rung${rungCount === 1 ? "" : "s"}, ${program.tags.length} tag${program.tags.length === 1 ? "" : "s"}`,
    ...routines.map((r) => `Routine ${r.name}: ${r.rungs.length} rung${r.rungs.length === 1 ? "" : "s"}`),
  ];
  facts.forEach((line, i) => pdf.text(line, MARGIN, 66 + i * 7));

  const page = pages(pdf);
  page.newPage();
  pdf.font(16, "bold");
  pdf.text("I/O schedule", MARGIN, page.y);
  page.advance(10);
  const columns = ["Name", "Address", "Type", "Use", "Device", "Comment"];
  const widths = [55, 25, 25, 25, 40, 90];
  const row = (cells: string[], bold: boolean) => {
    page.need(6);
    pdf.font(9, bold ? "bold" : "normal");
    let x = MARGIN;
    cells.forEach((cell, i) => {
      pdf.text(pdf.wrap(cell, widths[i]! - 2)[0] ?? "", x, page.y);
      x += widths[i]!;
    });
    page.advance(6);
  };
  row(columns, true);
  const schedule = ioSchedule(program);
  if (schedule.length === 0) row(["No tags."], false);
  for (const cells of schedule) row(cells, false);

  for (const routine of routines) {
    page.newPage();
    pdf.font(16, "bold");
    pdf.text(`Routine ${routine.name}`, MARGIN, page.y);
    page.advance(10);
    routine.rungs.forEach((rung, index) => {
      pdf.font(8, "mono");
      const text = pdf.wrap(neutralRung(rung), pdf.width - 2 * MARGIN);
      const drawingHeight = rungDrawing(rung).rows * CELL_H;
      page.need(7 + text.length * 4 + drawingHeight + 6);
      pdf.font(10, "bold");
      pdf.text(`Network ${index + 1}${rung.comment ? `  ${rung.comment}` : ""}`, MARGIN, page.y);
      page.advance(6);
      pdf.font(8, "mono");
      for (const line of text) {
        pdf.text(line, MARGIN, page.y);
        page.advance(4);
      }
      page.advance(1);
      page.advance(drawRung(pdf, rung, page.y) + 5);
    });
    if (routine.rungs.length === 0) {
      pdf.font(10);
      pdf.text("No rungs.", MARGIN, page.y);
    }
  }
}

/** The printout's file name: the program's name made safe, ".pdf". */
export function programPdfFileName(name: string): string {
  return `${(name.trim() || "kirv-program").replace(/[^\p{L}\p{N}_.-]+/gu, "-")}.pdf`;
}
