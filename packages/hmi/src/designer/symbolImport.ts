// An SVG file brought in as a new symbol: cleaned first, then placed as one widget.

import type { HmiApplication, HmiWidget } from "../model/types";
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
