// The application file ("{name}.hmi.json"): the application alone, to move it
// between designers. What comes in is repaired and its pictures cleaned.

import { repairApplication } from "../model/repairDocument";
import type { HmiApplication, HmiWidget } from "../model/types";
import { RASTER_DATA_URL } from "../render/widgetView";
import { sanitizeSvg } from "../symbols/sanitizeSvg";
import type { XmlTools } from "../symbols/xmlTools";

export const HMI_JSON_TYPE = "application/json";

export function hmiJsonFileName(name: string): string {
  return `${name.replace(/[^A-Za-z0-9_-]+/g, "-").toLowerCase()}.hmi.json`;
}

export function hmiJsonText(name: string, doc: HmiApplication): string {
  return JSON.stringify({ name, doc }, null, 2);
}

const isObject = (v: unknown): v is Record<string, unknown> => typeof v === "object" && v !== null && !Array.isArray(v);

/** An SVG text cleaned, or undefined when nothing safe is left of it. */
function cleanSvg(text: unknown, xml?: XmlTools): string | undefined {
  if (typeof text !== "string") return undefined;
  return sanitizeSvg(text, xml).svg ?? undefined;
}

function cleanImage(image: unknown, xml?: XmlTools): unknown {
  if (!isObject(image)) return undefined;
  if (image.kind === "svg") {
    const svg = cleanSvg(image.svg, xml);
    return svg === undefined ? undefined : { ...image, svg };
  }
  if (image.kind === "raster")
    return typeof image.src === "string" && RASTER_DATA_URL.test(image.src) ? image : undefined;
  return undefined;
}

function without<T extends Record<string, unknown>>(obj: T, key: string): T {
  const { [key]: _dropped, ...rest } = obj;
  return rest as T;
}

/** One widget with its SVG texts cleaned and any picture that could load something removed. */
export function sanitiseWidget(widget: HmiWidget, xml?: XmlTools): HmiWidget {
  let w = widget as unknown as Record<string, unknown>;
  if ("image" in w) {
    const image = cleanImage(w.image, xml);
    w = image === undefined ? without(w, "image") : { ...w, image };
  }
  if (isObject(w.config) && "svg" in w.config) {
    const svg = cleanSvg(w.config.svg, xml);
    w = { ...w, config: svg === undefined ? without(w.config, "svg") : { ...w.config, svg } };
  }
  return w as unknown as HmiWidget;
}

const cleanList = (widgets: unknown, xml?: XmlTools): unknown =>
  Array.isArray(widgets)
    ? widgets.map((w) => (isObject(w) ? sanitiseWidget(w as unknown as HmiWidget, xml) : w))
    : widgets;

/** Every widget of every screen and faceplate cleaned. */
export function sanitiseApplication(app: HmiApplication, xml?: XmlTools): HmiApplication {
  return {
    ...app,
    screens: app.screens.map((s) => (isObject(s) ? { ...s, widgets: cleanList(s.widgets, xml) } : s)),
    faceplates: app.faceplates.map((f) => (isObject(f) ? { ...f, widgets: cleanList(f.widgets, xml) } : f)),
  } as HmiApplication;
}

export type ImportedApplication =
  | {
      readonly ok: true;
      readonly doc: HmiApplication;
      readonly name: string | null;
      /** What the repair did to the file's document; empty when it was sound. */
      readonly notes: readonly string[];
    }
  | { readonly ok: false; readonly error: string };

/** Reads an application file's text: the repaired, cleaned document, or the sentence that refuses it. */
export function parseImportedApplication(text: string, currentName: string, xml?: XmlTools): ImportedApplication {
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch {
    return { ok: false, error: "That is not a readable application file." };
  }
  const raw = isObject(parsed) && "doc" in parsed ? parsed.doc : parsed;
  const screens = isObject(raw) && Array.isArray(raw.screens) ? raw.screens.filter(isObject) : [];
  if (!isObject(raw) || screens.length === 0) return { ok: false, error: "That file has no screens in it." };
  const { doc, notes } = repairApplication(raw, currentName);
  const name = isObject(parsed) && typeof parsed.name === "string" && parsed.name !== "" ? parsed.name : null;
  return { ok: true, doc: sanitiseApplication(doc, xml), name, notes };
}

/** The message after an import. */
export function importedMessage(file: string, screens: number): string {
  return `Imported ${file}: ${screens} screen${screens === 1 ? "" : "s"}. Cmd Z puts it back.`;
}
