// Panel size presets and the size rules of screens.

import type { Size } from "./types";

export interface PanelPreset {
  readonly id: string;
  readonly label: string;
  readonly size: Size;
  readonly note: string;
  readonly group: "Panel" | "Widescreen" | "Desktop";
}

export const PANEL_PRESET_GROUPS = ["Panel", "Widescreen", "Desktop"] as const;

export const PANEL_PRESETS: readonly PanelPreset[] = [
  {
    id: "p4",
    label: '4" panel',
    size: { width: 480, height: 272 },
    note: "The smallest practical graphic. Two or three objects and a title.",
    group: "Panel",
  },
  {
    id: "p7",
    label: '7" panel',
    size: { width: 800, height: 480 },
    note: 'The workhorse. SIMATIC TP700 Comfort is 7.0" at this resolution.',
    group: "Panel",
  },
  {
    id: "p9",
    label: '9" panel',
    size: { width: 800, height: 480 },
    note: 'Same pixels as 7", larger glass. Easier to touch, no more room.',
    group: "Panel",
  },
  {
    id: "p10",
    label: '10" panel',
    size: { width: 1024, height: 600 },
    note: "Common on mid-range panels and industrial tablets.",
    group: "Widescreen",
  },
  {
    id: "p12",
    label: '12" panel',
    size: { width: 1280, height: 800 },
    note: "Where a full mimic with a trend starts to fit.",
    group: "Widescreen",
  },
  {
    id: "p15",
    label: '15" panel',
    size: { width: 1280, height: 800 },
    note: 'SIMATIC TP1500 Comfort is 15.4" at this resolution.',
    group: "Widescreen",
  },
  {
    id: "p19",
    label: '19" panel',
    size: { width: 1366, height: 768 },
    note: "Control room panel or a rack-mounted display.",
    group: "Widescreen",
  },
  {
    id: "hd",
    label: "Full HD",
    size: { width: 1920, height: 1080 },
    note: 'A 22" panel, or a SCADA client on a desktop monitor.',
    group: "Desktop",
  },
  {
    id: "wxga",
    label: "Laptop",
    size: { width: 1366, height: 768 },
    note: "An engineering laptop running the client.",
    group: "Desktop",
  },
];

/** The first preset of exactly this size, or undefined. */
export function presetForSize(size: Size): PanelPreset | undefined {
  return PANEL_PRESETS.find((p) => p.size.width === size.width && p.size.height === size.height);
}

/** An object with numeric `width` and `height`. */
export function isValidSize(value: unknown): value is Size {
  if (typeof value !== "object" || value === null) return false;
  const v = value as Record<string, unknown>;
  return typeof v.width === "number" && typeof v.height === "number";
}

function clampDimension(value: unknown, lo: number, hi: number, fallback: number): number {
  if (typeof value !== "number" || !Number.isFinite(value)) return fallback;
  return Math.min(hi, Math.max(lo, Math.round(value)));
}

/** A typed screen size made whole and kept within what a panel can show. */
export function clampPanelSize(size: { readonly width?: unknown; readonly height?: unknown }): Size {
  return {
    width: clampDimension(size.width, 240, 4096, 800),
    height: clampDimension(size.height, 180, 4096, 480),
  };
}
