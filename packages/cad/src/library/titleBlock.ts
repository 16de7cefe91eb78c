import type { CadEntity } from "../model/types";
import type { SheetSize } from "./sheetSizes";
import { Pen } from "./pen";

export interface TitleBlockFields {
  company?: string;
  projectName?: string;
  drawingTitle: string;
  client?: string;
  drawingNumber?: string;
  projectNumber?: string;
  revision?: string;
  scale?: string;
  date?: string;
  drawnBy?: string;
}

// What the page supplies: the open project folder's name, code and client.
export interface TitleFields {
  projectName?: string;
  projectNumber?: string;
  client?: string;
}

export function shorten(text: string, limit: number): string {
  const chars = [...text];
  return chars.length > limit ? chars.slice(0, limit - 1).join("") + "…" : text;
}

const S = "SHEET";

export function buildTitleBlock(sheet: SheetSize, f: TitleBlockFields): CadEntity[] {
  const { w, h } = sheet;
  const d = w - 190;
  const pen = new Pen("tb");
  pen
    .rect(S, 0, 0, w, h)
    .rect(S, 20, 10, w - 10, h - 10)
    .rect(S, d, 10, d + 180, 70);
  for (const y of [22, 34, 46, 58]) pen.line(S, d, y, d + 180, y);
  for (const x of [d + 60, d + 110, d + 145]) pen.line(S, x, 10, x, 34);
  const label = (x: number, y: number, text: string) => pen.text(S, x, y, text, 2);
  const value = (x: number, y: number, text: string, height = 3.2) => pen.text(S, x, y, text, height);
  value(d + 4, 61, f.company ?? "", 5);
  label(d + 4, 54.5, "PROJECT");
  value(d + 30, 54, shorten(f.projectName ?? "", 44));
  label(d + 4, 42.5, "TITLE");
  value(d + 30, 42, shorten(f.drawingTitle, 44), 3.6);
  label(d + 4, 36.5, "CLIENT");
  value(d + 30, 36, shorten(f.client ?? "", 44));
  label(d + 120, 36.5, "DRAWN");
  value(d + 140, 36, shorten(f.drawnBy ?? "", 14));
  label(d + 3, 28, "DRAWING No.");
  value(d + 3, 14, shorten(f.drawingNumber || f.projectNumber || "", 16));
  label(d + 63, 28, "REV");
  value(d + 63, 14, f.revision ?? "0");
  label(d + 113, 28, "SCALE");
  value(d + 113, 14, f.scale ?? "1:1");
  label(d + 148, 28, "DATE");
  value(d + 148, 14, f.date ?? "");
  return pen.entities;
}
