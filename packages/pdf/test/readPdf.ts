// Test helpers: a PDF's text as poppler's pdftotext reads it, and the scripts every PDF must print.
import { execFileSync } from "node:child_process";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

function saved(bytes: Uint8Array): string {
  const file = join(mkdtempSync(join(tmpdir(), "kirv-pdf-")), "file.pdf");
  writeFileSync(file, bytes);
  return file;
}

/** The text of every page, in reading order (pdftotext's own layout, or `-layout`). */
export function pdfText(bytes: Uint8Array, ...options: string[]): string {
  return execFileSync("pdftotext", [...options, saved(bytes), "-"], { encoding: "utf8" });
}

/** Each word pdftotext finds with its box, in points from the page's top left corner. */
export function pdfWords(bytes: Uint8Array): Array<{ word: string; xMin: number; xMax: number; yMin: number }> {
  const html = pdfText(bytes, "-bbox");
  return [...html.matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)<\/word>/g)].map(
    ([, xMin, yMin, xMax, word]) => ({ word: word!, xMin: Number(xMin), xMax: Number(xMax), yMin: Number(yMin) }),
  );
}

/** The embedded fonts' names, as pdffonts lists them, and whether each is a subset. */
export function pdfFonts(bytes: Uint8Array): Array<{ name: string; embedded: boolean; subset: boolean }> {
  const rows = execFileSync("pdffonts", [saved(bytes)], { encoding: "utf8" })
    .split("\n")
    .slice(2);
  return rows
    .map((row) => row.trim().split(/\s+/))
    .filter((cells) => cells.length >= 7)
    .map((cells) => ({ name: cells[0]!, embedded: cells.at(-5) === "yes", subset: cells.at(-4) === "yes" }));
}

const MARK = "\uFFFD";

/**
 * Text in the scripts the PDFs must print: the first three read back exactly, the last
 * (no bundled face has it) as one replacement mark a character, each named as unprinted.
 */
export const scripts: ReadonlyArray<{ script: string; text: string; printed: string; unprinted: string[] }> = [
  {
    script: "Latin",
    text: "Łódź Straße Œuvre Ærø Țară Þórr Győr",
    printed: "Łódź Straße Œuvre Ærø Țară Þórr Győr",
    unprinted: [],
  },
  { script: "Greek", text: "Αντλία νερού Ωμέγα ΐΰ", printed: "Αντλία νερού Ωμέγα ΐΰ", unprinted: [] },
  { script: "Cyrillic", text: "Насос подачи ЁЖЩ ґї ђљ ў", printed: "Насос подачи ЁЖЩ ґї ђљ ў", unprinted: [] },
  { script: "CJK", text: "搬送コンベア", printed: MARK.repeat(6), unprinted: ["搬", "送", "コ", "ン", "ベ", "ア"] },
];

/** How many times `part` stands in `text`. */
export const occurrences = (text: string, part: string) => text.split(part).length - 1;
