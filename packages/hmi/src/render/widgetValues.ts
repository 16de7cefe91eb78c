// What a widget shows, worked out apart from drawing: appearance after its
// animations, number formats, fractions of a range, gauge arcs, alarm colours.

import { bindingTruth } from "../expr/bindings";
import type { TagContext } from "../expr/tagSpace";
import { isColourText } from "../model/colour";
import type { HmiWidget } from "../model/types";

export interface Appearance {
  readonly fill: string;
  readonly stroke: string;
  readonly opacity: number;
  readonly hidden: boolean;
}

/** A colour from a document, or the fallback: nothing that could load a picture or break out of a style. */
export function safeColour(value: unknown, fallback: string): string {
  return isColourText(value) ? value.trim() : fallback;
}

/** Fill, stroke, opacity and hidden flag; in operate mode the last holding animation wins per property. */
export function appearance(widget: HmiWidget, ctx: TagContext | null): Appearance {
  let fill = safeColour(widget.fill, "#D8DCDF");
  let stroke = safeColour(widget.stroke, "#3A4550");
  let opacity = 1;
  let hidden = false;
  if (ctx !== null && Array.isArray(widget.animations)) {
    for (const a of widget.animations) {
      if (typeof a !== "object" || a === null || !bindingTruth(a.when, ctx)) continue;
      if (a.fill !== undefined) fill = safeColour(a.fill, fill);
      if (a.stroke !== undefined) stroke = safeColour(a.stroke, stroke);
      if (typeof a.opacity === "number") opacity = a.opacity;
      if (typeof a.hidden === "boolean") hidden = a.hidden;
    }
  }
  return { fill, stroke, opacity, hidden };
}

/** "---" for no finite number; else the number with 0..6 decimals; units after a blank. */
export function formatValue(value: number | null, decimals: number | undefined, units?: string): string {
  const tail = units !== undefined && units !== "" ? ` ${units}` : "";
  if (value === null || !Number.isFinite(value)) return `---${tail}`;
  const d = Math.min(
    6,
    Math.max(0, Math.floor(typeof decimals === "number" && Number.isFinite(decimals) ? decimals : 0)),
  );
  return `${value.toFixed(d)}${tail}`;
}

/** (value - min) / (max - min, or 1 when equal), within 0..1; 0 for no value. */
export function fraction(value: number | null, min = 0, max = 100): number {
  if (value === null) return 0;
  const f = (value - min) / (max - min || 1);
  return Number.isFinite(f) ? Math.min(1, Math.max(0, f)) : 0;
}

const polar = (cx: number, cy: number, r: number, deg: number): [number, number] => {
  const rad = (deg * Math.PI) / 180;
  return [cx + r * Math.cos(rad), cy + r * Math.sin(rad)];
};
const fmt = (n: number): string => String(Math.round(n * 100) / 100);

/** One SVG arc from `from` to `to` degrees (clockwise, y down); the large-arc flag set past 180 degrees. */
export function arcPath(cx: number, cy: number, r: number, from: number, to: number): string {
  const [x1, y1] = polar(cx, cy, r, from);
  const [x2, y2] = polar(cx, cy, r, to);
  return `M${fmt(x1)} ${fmt(y1)} A${fmt(r)} ${fmt(r)} 0 ${to - from > 180 ? 1 : 0} 1 ${fmt(x2)} ${fmt(y2)}`;
}

export interface PriorityStyle {
  readonly background: string;
  readonly line: string;
  readonly ink: string;
  readonly glyph: string;
}

export const PRIORITY_STYLES: Readonly<Record<string, PriorityStyle>> = {
  critical: { background: "#F6D3CB", line: "#8E2A12", ink: "#4A1408", glyph: "\u25B2\u25B2" },
  high: { background: "#F7DFC9", line: "#B4531A", ink: "#5A2A0D", glyph: "\u25B2" },
  medium: { background: "#F6EBCB", line: "#9A7B1A", ink: "#4C3C0A", glyph: "\u25C6" },
  low: { background: "#E4EAF0", line: "#4A6480", ink: "#26374A", glyph: "\u25CF" },
  journal: { background: "#EDEFF1", line: "#7A8894", ink: "#4A5A68", glyph: "\u00B7" },
};

export function priorityStyle(priority: string): PriorityStyle {
  return PRIORITY_STYLES[priority] ?? (PRIORITY_STYLES.medium as PriorityStyle);
}

const two = (n: number): string => String(n).padStart(2, "0");

/** HH:MM:SS in local time, 24-hour. */
export function timeText(ms: number | undefined): string {
  if (ms === undefined || !Number.isFinite(ms)) return "--:--:--";
  const d = new Date(ms);
  return `${two(d.getHours())}:${two(d.getMinutes())}:${two(d.getSeconds())}`;
}

/** DD/MM/YYYY in local time. */
export function dateText(ms: number | undefined): string {
  if (ms === undefined || !Number.isFinite(ms)) return "--/--/----";
  const d = new Date(ms);
  return `${two(d.getDate())}/${two(d.getMonth() + 1)}/${d.getFullYear()}`;
}
