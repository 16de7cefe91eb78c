import type { CadDrawing } from "../model/types";
import { drawingBounds } from "../geometry/bounds";

export function placementSystemPrompt(layerNames: readonly string[]): string {
  return [
    "You place electrical symbols and geometry on a CAD sheet.",
    "",
    "Reply with one JSON object and nothing else:",
    '{ "entities": [...], "summary": "what you drew and what you assumed" }',
    "",
    "An entity is either a symbol reference or a primitive:",
    '  { "type": "symbol", "symbol": "<library name>", "at": {"x":0,"y":0}, "layer": "<name>" }',
    '  { "type": "line" | "rect" | "circle" | "text", ... , "layer": "<name>" }',
    "",
    `Layers available: ${layerNames.length > 0 ? layerNames.join(", ") : "0"}.`,
    "",
    "Millimetres, and the sheet's origin is bottom left. Drawings are read at",
    "A3, so keep symbols on a 5 mm grid and leave room between them for wire",
    "numbers: a schematic nobody can annotate is a schematic nobody can use.",
    "",
    "Prefer a symbol reference to drawing one yourself. The library's geometry",
    "is what the rest of the set uses, and a hand drawn contact that is almost",
    "the right shape is worse than none.",
  ].join("\n");
}

export function placementUserPrompt(context: string, request: string): string {
  return `${context}\n\n${request}`;
}

const LABEL_SOURCES = 25;

// What the model is told about the sheet: empty for an empty drawing.
export function placementContext(drawing: Pick<CadDrawing, "entities">): string {
  const { entities } = drawing;
  if (entities.length === 0) return "";
  const parts = [`${entities.length} entities`];
  const bounds = drawingBounds(drawing);
  if (bounds) {
    const r = Math.round;
    parts.push(`occupying ${r(bounds.min.x)},${r(bounds.min.y)} to ${r(bounds.max.x)},${r(bounds.max.y)} mm`);
  }
  const perLayer = new Map<string, number>();
  for (const e of entities) perLayer.set(e.layer, (perLayer.get(e.layer) ?? 0) + 1);
  parts.push(`by layer: ${[...perLayer].map(([name, count]) => `${name} ${count}`).join(", ")}`);
  const labels = entities
    .filter((e) => e.type === "text")
    .slice(0, LABEL_SOURCES)
    .map((e) => (e.type === "text" ? e.text : ""))
    .filter((text) => text.length > 0);
  if (labels.length > 0) parts.push(`labels include: ${labels.join(", ")}`);
  return parts.join(". ");
}

const GIVES_SIZE = [/\d{2,}\s*(mm|cm|m)\b/i, /\d{3,}/, /\bpitch\b/i, /\bcentres?\b/i];
const NAMES_SIZED_PART = /\b(plate|rail|enclosure|panel|cabinet|gland)\b/i;

// A plate, rail or enclosure asked for without any size: ask before drawing it.
export function needsSizeQuestion(request: string): boolean {
  return NAMES_SIZED_PART.test(request) && !GIVES_SIZE.some((pattern) => pattern.test(request));
}

export const SIZE_QUESTION =
  "What size, in millimetres? A back plate or a rail drawn at the wrong size looks finished and is wrong by a factor nobody notices until it is ordered.";
export const SIZE_OPTIONS = ["600 by 400", "800 by 600", "1000 by 800", "Use a sensible default"];
