import type { CadBounds, CadDrawing, CadPoint } from "../model/types";
import { withLayers, INK } from "../model/layers";
import { unionBounds, entityBounds } from "../geometry/bounds";
import { findSymbol } from "../library/symbols";
import { findSheetSize, sheetSizes, type SheetSize } from "../library/sheetSizes";
import { buildTitleBlock, type TitleFields } from "../library/titleBlock";
import { sheetSetTemplates } from "../library/templates";
import { added, type CadNote, type OpResult } from "./result";

const TEMPLATE_LAYER_COLOURS: Readonly<Record<string, string>> = {
  SHEET: "4A5A68",
  NOTES: "7A8894",
  WIRING: "B4531A",
  PANEL: "2C9A9E",
  TEXT: "4A5A68",
};

const templateColour = (name: string): string => TEMPLATE_LAYER_COLOURS[name] ?? INK;

// Today as YYYY-MM-DD in UTC.
export function isoDate(now: Date): string {
  return now.toISOString().slice(0, 10);
}

// A library symbol at the point rounded to the 10 mm grid; it becomes the selection.
export function insertSymbol(drawing: CadDrawing, symbolId: string, at: CadPoint): OpResult {
  const symbol = findSymbol(symbolId);
  if (!symbol) return { ok: false };
  const entities = symbol.build({ x: Math.round(at.x / 10) * 10, y: Math.round(at.y / 10) * 10 });
  const layers = withLayers(
    drawing.layers,
    entities.map((e) => e.layer),
  );
  return added({ ...drawing, layers }, entities, { text: `${symbol.name} inserted. Drag it into place.`, ms: 3000 });
}

// A frame and title block, drawn underneath everything else.
export function insertSheetFrame(
  drawing: CadDrawing,
  sizeId: string,
  fields: TitleFields,
  sheetName: string,
  date: string,
): OpResult {
  const size = findSheetSize(sizeId);
  if (!size) return { ok: false };
  const frame = buildTitleBlock(size, { ...fields, drawingTitle: sheetName, date });
  return {
    ok: true,
    drawing: {
      ...drawing,
      layers: withLayers(drawing.layers, ["SHEET"], templateColour),
      entities: [...frame, ...drawing.entities],
    },
    selection: [],
    note: { text: `${size.name} sheet and title block added.`, ms: 4000 },
  };
}

export interface TemplateInsert {
  drawing: CadDrawing;
  sheetName: string;
  note: CadNote;
  // The template's own extent, to zoom to.
  bounds?: CadBounds;
}

export function insertTemplate(
  drawing: CadDrawing,
  templateId: string,
  fields: TitleFields,
  sheetName: string,
  date: string,
): TemplateInsert | undefined {
  const template = sheetSetTemplates.find((t) => t.id === templateId);
  if (!template) return undefined;
  const size: SheetSize = findSheetSize(template.sheetSize) ?? (sheetSizes[1] as SheetSize);
  const entities = template.build({
    sheet: size,
    fields: { ...fields, drawingTitle: template.name, drawingNumber: template.sheet, date },
  });
  const wasEmpty = drawing.entities.length === 0;
  return {
    drawing: {
      ...drawing,
      layers: withLayers(
        drawing.layers,
        entities.map((e) => e.layer),
        templateColour,
      ),
      entities: [...drawing.entities, ...entities],
    },
    sheetName: wasEmpty ? `${template.sheet} ${template.name}` : sheetName,
    note: {
      text: wasEmpty ? `Sheet ${template.sheet} started.` : `Sheet ${template.sheet} added to this drawing.`,
      ms: 4000,
    },
    bounds: unionBounds(entities.map(entityBounds)),
  };
}

export interface CadView {
  // Millimetres per screen pixel.
  scale: number;
  // The model point at the canvas's top left corner.
  ox: number;
  oy: number;
}

// A view that frames the bounds with a 30 px margin.
export function zoomToBounds(bounds: CadBounds, canvasWidth: number, canvasHeight: number): CadView {
  const width = bounds.max.x - bounds.min.x;
  const height = bounds.max.y - bounds.min.y;
  const fit = 1.08 * Math.max(width / Math.max(1, canvasWidth - 60), height / Math.max(1, canvasHeight - 60));
  const scale = Math.min(200, Math.max(0.01, fit || 1));
  const cx = (bounds.min.x + bounds.max.x) / 2;
  const cy = (bounds.min.y + bounds.max.y) / 2;
  return { scale, ox: cx - (canvasWidth * scale) / 2, oy: cy + (canvasHeight * scale) / 2 };
}
