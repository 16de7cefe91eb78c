// What the editor takes from the answers to its menu questions; anything else leaves the setting alone.
import { readAnswer, type HatchPattern } from "@kirv/cad";

export const positive = (answer: string | null): number | undefined => {
  const n = readAnswer(answer);
  return n !== undefined && n > 0 ? n : undefined;
};

export const zeroOrMore = (answer: string | null): number | undefined => {
  const n = readAnswer(answer);
  return n !== undefined && n >= 0 ? n : undefined;
};

const PATTERNS: readonly HatchPattern[] = ["solid", "lines", "cross"];

export const hatchPattern = (answer: string | null): HatchPattern | undefined =>
  PATTERNS.find((p) => p === answer?.trim().toLowerCase());

export const backgroundColour = (answer: string | null): string | undefined => {
  const text = answer?.trim() ?? "";
  return /^#[0-9A-Fa-f]{6}$/.test(text) ? text : undefined;
};

// 90 → 45 → 15 → 90.
export const nextAngleStep = (step: number): number => (step === 90 ? 45 : step === 45 ? 15 : 90);
