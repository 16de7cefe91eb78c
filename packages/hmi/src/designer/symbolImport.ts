// An SVG file brought in as a new symbol: cleaned first, then placed as one widget.

import type { HmiApplication, HmiWidget, WidgetImage } from "../model/types";
import { sanitizeSvg } from "../symbols/sanitizeSvg";
import { newWidget } from "./screenEdits";

export type SymbolImport =
  { readonly widget: HmiWidget; readonly message: string } | { readonly widget: null; readonly message: string };

/** The widget for an imported SVG and the sentence to show, or only the refusal. */
export function symbolFromSvg(app: HmiApplication, fileName: string, text: string): SymbolImport {
  const clean = sanitizeSvg(text);
  if (clean.svg === null) return { widget: null, message: clean.error ?? "Could not read that SVG." };
  const widget: HmiWidget = {
    id: newWidget(app, "symbol").id,
    kind: "symbol",
    name: fileName.replace(/\.svg$/i, ""),
    rect: { x: 40, y: 40, w: 96, h: 96 },
    fill: "#D8DCDF",
    stroke: "#3A4550",
    strokeWidth: 1.5,
    config: { svg: clean.svg },
  };
  const n = clean.removed.length;
  const message =
    n === 0
      ? `Imported ${fileName}.`
      : `Imported ${fileName}, with ${n} thing${n === 1 ? "" : "s"} stripped: ${clean.removed.slice(0, 4).join(", ")}.`;
  return { widget, message };
}

/** Pictures larger than this are refused before they are read. */
export const MAX_PICTURE_BYTES = 1_500_000;

export const PICTURE_TOO_LARGE = "That image is over 1.5 MB. A panel graphic should be smaller than a photograph.";

export type PictureImport =
  { readonly image: WidgetImage; readonly message: string } | { readonly image: null; readonly message: string };

/** Whether a chosen file is read as an SVG: its type says svg, or its name ends in .svg. */
export function isSvgFile(file: { readonly name: string; readonly type: string }): boolean {
  return file.type.includes("svg") || /\.svg$/i.test(file.name);
}

/** A symbol's own picture from an SVG file's text, cleaned; or the refusal. */
export function pictureFromSvg(fileName: string, text: string): PictureImport {
  const clean = sanitizeSvg(text);
  if (clean.svg === null) return { image: null, message: clean.error ?? "Could not read that SVG." };
  return { image: { kind: "svg", svg: clean.svg }, message: `Using ${fileName}.` };
}
