// The wiring diagram's layout: wired tags placed by their terminal, rows 52 units
// apart, and the sentence naming the input and output tags that have no terminal.

import type { LadderTag } from "../model/program";
import { addressOfTerminal, terminalOf } from "../address/terminals";
import { controllerIo } from "./controllerIo";

export interface WiredRow {
  readonly tag: LadderTag;
  /** The terminal's address text, "I0.3" or "IW64". */
  readonly terminal: string;
  readonly y: number;
}

export interface WiringLayout {
  readonly inputs: readonly WiredRow[];
  readonly outputs: readonly WiredRow[];
  /** Input or output tags without a terminal, in tag order. */
  readonly unwired: readonly LadderTag[];
  readonly height: number;
  readonly railEnd: number;
}

export const wiringWidth = 400;

/** The narrowest the drawing gets, as a share of its full width, before its panel scrolls to it. */
export const wiringNarrowest = 0.55;

/**
 * The share of its full width (400 × zoom) the drawing is narrowed to so that it fits
 * the width available: its geometry narrows, its labels keep their size.
 */
export function wiringSqueeze(available: number, zoom: number): number {
  return Math.min(1, Math.max(wiringNarrowest, available / (wiringWidth * zoom)));
}
const rowY = (n: number) => 78 + 52 * n;

function wired(tags: readonly LadderTag[], strip: "in" | "out"): WiredRow[] {
  return tags
    .flatMap((tag) => {
      const at = tag.address ? terminalOf(tag.address) : undefined;
      return at?.strip === strip ? [{ tag, index: at.index }] : [];
    })
    .sort((a, b) => a.index - b.index)
    .map(({ tag, index }, n) => ({ tag, terminal: addressOfTerminal(strip, index), y: rowY(n) }));
}

/** Rows for the input and output tags of a tag list. */
export function wiringLayout(tags: readonly LadderTag[]): WiringLayout {
  const io = controllerIo(tags);
  const inputs = wired(io.inputs, "in");
  const outputs = wired(io.outputs, "out");
  const shown = new Set([...inputs, ...outputs].map((row) => row.tag));
  const unwired = tags.filter((t) => (t.isInput || t.isOutput) && !shown.has(t));
  const height = 60 + 52 * Math.max(inputs.length, outputs.length, 1) + 44;
  return { inputs, outputs, unwired, height, railEnd: height - 14 };
}

/** A circuit is live when an INT is not 0 or any other tag is exactly 1. */
export const circuitLive = (tag: LadderTag) => (tag.type === "INT" ? tag.value !== 0 : tag.value === 1);

/** "Not shown: …" for tags without a terminal, or null when every one is wired. */
export function notShownText(names: readonly string[]): string | null {
  if (names.length === 0) return null;
  const one = names.length === 1;
  return (
    `Not shown: ${names.join(", ")}, ${one ? "it has" : "they have"} no terminal address, so ` +
    `${one ? "it lives" : "they live"} in memory rather than on a screw.`
  );
}
