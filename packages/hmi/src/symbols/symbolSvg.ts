// One library symbol as an SVG element tree, stretched to its box.

import { findSymbol } from "./library";
import type { SymbolStyle } from "../model/types";
import { el, title, type SvgNode } from "./svgNode";

export interface SymbolOptions {
  readonly width: number;
  readonly height: number;
  readonly style?: SymbolStyle;
  readonly fill?: string;
  readonly stroke?: string;
  readonly strokeWidth?: number;
  /** Fill level of tank-like symbols; clamped to 0..1. */
  readonly level?: number;
  /** Per-instance suffix for gradient and clip ids; anything but letters, digits, "_" and "-" is replaced. */
  readonly uid?: string;
}

const TANK_LIKE = new Set(["tank", "tank-dished", "hopper", "silo"]);

const clampLevel = (level: number | undefined): number =>
  typeof level === "number" && Number.isFinite(level) ? Math.min(1, Math.max(0, level)) : 0;

/** The symbol's svg element, or null for an unknown id. */
export function symbolSvg(id: string, options: SymbolOptions): SvgNode | null {
  const entry = findSymbol(id);
  if (entry === undefined) return null;
  const useRealistic = options.style === "realistic" && entry.realistic !== undefined;
  const draw = useRealistic && entry.realistic !== undefined ? entry.realistic : entry.schematic;
  const paint = {
    fill: options.fill ?? "#D8DCDF",
    stroke: options.stroke ?? "#3A4550",
    strokeWidth: options.strokeWidth ?? 1.5,
    level: clampLevel(options.level),
    uid: (options.uid ?? "0").replace(/[^A-Za-z0-9_-]/g, "_"),
  };
  const heading = !useRealistic && TANK_LIKE.has(id) ? "Tank" : entry.name;
  return el(
    "svg",
    {
      xmlns: "http://www.w3.org/2000/svg",
      viewBox: "0 0 100 100",
      width: options.width,
      height: options.height,
      preserveAspectRatio: "none",
      role: "img",
      "aria-label": entry.name,
    },
    [title(heading), ...draw(paint)],
  );
}
