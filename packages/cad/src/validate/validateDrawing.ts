import type { z } from "zod";
import type { CadDrawing, CadEntity, CadLayer } from "../model/types";
import { defaultLayers } from "../model/layers";
import { newEntityId } from "../model/ids";
import { entitySchema, layerSchema } from "./schemas";

export interface Validated<T> {
  value: T;
  // One line per thing dropped or repaired.
  notes: string[];
}

function reason(error: z.ZodError): string {
  const issue = error.issues[0];
  if (!issue) return "invalid";
  const where = issue.path.join(".");
  return where ? `${where}: ${issue.message}` : issue.message;
}

function describe(raw: unknown, index: number): string {
  const type = raw && typeof raw === "object" && "type" in raw ? String((raw as { type: unknown }).type) : "?";
  return `entity ${index + 1} (${type.slice(0, 40)})`;
}

// Entities that hold up; the rest dropped with a note. Ids seen twice get a fresh one.
export function validateEntities(raw: unknown, idPrefix = "e"): Validated<CadEntity[]> {
  const notes: string[] = [];
  if (!Array.isArray(raw)) return { value: [], notes: raw === undefined ? [] : ["entities: not a list"] };
  const seen = new Set<string>();
  const value: CadEntity[] = [];
  raw.forEach((item, index) => {
    const parsed = entitySchema.safeParse(item);
    if (!parsed.success) {
      notes.push(`Dropped ${describe(item, index)}: ${reason(parsed.error)}`);
      return;
    }
    const entity = parsed.data as CadEntity;
    if (seen.has(entity.id)) {
      notes.push(`Gave ${describe(item, index)} a new id: ${entity.id} was taken`);
      entity.id = newEntityId(idPrefix);
    }
    seen.add(entity.id);
    value.push(entity);
  });
  return { value, notes };
}

export function validateLayers(raw: unknown): Validated<CadLayer[]> {
  const notes: string[] = [];
  const value: CadLayer[] = [];
  if (!Array.isArray(raw)) return { value, notes: raw === undefined ? [] : ["layers: not a list"] };
  const names = new Set<string>();
  raw.forEach((item, index) => {
    const parsed = layerSchema.safeParse(item);
    if (!parsed.success) notes.push(`Dropped layer ${index + 1}: ${reason(parsed.error)}`);
    else if (names.has(parsed.data.name)) notes.push(`Dropped layer ${index + 1}: ${parsed.data.name} is listed twice`);
    else {
      names.add(parsed.data.name);
      value.push(parsed.data);
    }
  });
  return { value, notes };
}

// The one check every drawing passes on its way in: stored documents, DXF imports and model output.
export function validateDrawing(raw: unknown): Validated<CadDrawing> {
  if (!raw || typeof raw !== "object" || Array.isArray(raw)) {
    return { value: { version: 1, layers: defaultLayers(), entities: [] }, notes: ["The drawing was not an object."] };
  }
  const record = raw as { layers?: unknown; entities?: unknown };
  const layers = validateLayers(record.layers);
  const entities = validateEntities(record.entities);
  return {
    value: {
      version: 1,
      layers: layers.value.length > 0 ? layers.value : defaultLayers(),
      entities: entities.value,
    },
    notes: [...layers.notes, ...entities.notes],
  };
}
