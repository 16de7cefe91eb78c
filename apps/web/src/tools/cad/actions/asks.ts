// The questions some commands ask before they act: the sizes of an array, and the offset, hatch
// and fillet settings. Each gives undefined when a question is cancelled or not answered in range.
import { readAnswer, type HatchPattern, type RectangularArray } from "@kirv/cad";
import { hatchPattern, positive, zeroOrMore } from "../core/answers";

export interface Asker {
  prompt: (message: string, preset: string) => string | null;
  confirm: (message: string) => boolean | Promise<boolean>;
}

export const windowAsker: Asker = {
  prompt: (message, preset) => window.prompt(message, preset),
  confirm: (message) => window.confirm(message),
};

export function askRectangularArray(ask: Asker): RectangularArray | undefined {
  const columns = readAnswer(ask.prompt("Columns", "10"));
  const columnSpacing = columns === undefined ? undefined : readAnswer(ask.prompt("Column spacing, mm", "6"));
  const rows = columnSpacing === undefined ? undefined : readAnswer(ask.prompt("Rows", "1"));
  if (columns === undefined || columnSpacing === undefined || rows === undefined) return undefined;
  // A single row has no row spacing to ask for.
  const rowSpacing = rows > 1 ? readAnswer(ask.prompt("Row spacing, mm", "50")) : 0;
  if (rowSpacing === undefined) return undefined;
  return { columns, columnSpacing, rows, rowSpacing };
}

export interface PolarAnswers {
  count: number;
  total: number;
  rotateCopies: boolean | Promise<boolean>;
}

export function askPolarArray(ask: Asker): PolarAnswers | undefined {
  const count = readAnswer(ask.prompt("How many, including the original", "6"));
  const total = count === undefined ? undefined : readAnswer(ask.prompt("Total angle, degrees", "360"));
  if (count === undefined || total === undefined) return undefined;
  return { count, total, rotateCopies: ask.confirm("Rotate each copy as it goes round? Cancel keeps them upright.") };
}

export const askOffset = (ask: Asker, now: number): number | undefined =>
  positive(ask.prompt("Offset distance, mm", String(now)));

export function askHatch(
  ask: Asker,
  now: { pattern: HatchPattern; spacing: number },
): { pattern: HatchPattern; spacing: number } | undefined {
  const pattern = hatchPattern(ask.prompt("Hatch pattern: solid, lines or cross", now.pattern));
  if (!pattern) return undefined;
  const spacing = positive(ask.prompt("Spacing, mm", String(now.spacing)));
  return spacing === undefined ? undefined : { pattern, spacing };
}

export const askFillet = (ask: Asker, now: number): number | undefined =>
  zeroOrMore(ask.prompt("Fillet radius, mm. Zero closes a corner.", String(now)));
