import { describe, expect, it } from "vitest";
import { FILE_NAME_LIMIT, fileNameWithin } from "../src";

const hundred =
  "Functional design specification for the packaging line, with the change notes of every revision".padEnd(100, "x");
const codePoints = (text: string) => Array.from(text).length;

describe("file names within the name limit", () => {
  it.each<[string, string, string, string]>([
    ["a short title", "FDS", ".md", "FDS.md"],
    ["a title that fits exactly", "a".repeat(77), ".md", `${"a".repeat(77)}.md`],
    ["a 100-character title", hundred, ".md", `${hundred.slice(0, 77)}.md`],
    ["a 100-character title as HTML", hundred, ".html", `${hundred.slice(0, 75)}.html`],
    ["a 100-character title as PDF", hundred, ".pdf", `${hundred.slice(0, 76)}.pdf`],
    ["a cut that falls after a blank", `${"b".repeat(76)} tail`, ".md", `${"b".repeat(76)}.md`],
    [
      "letters beyond the basic plane, counted as one each",
      "\u{1D400}".repeat(90),
      ".md",
      `${"\u{1D400}".repeat(77)}.md`,
    ],
    ["Cyrillic", "Ж".repeat(81), ".pdf", `${"Ж".repeat(76)}.pdf`],
  ])("%s keeps its extension", (_, stem, extension, name) => {
    const made = fileNameWithin(stem, extension);
    expect(made).toBe(name);
    expect(codePoints(made)).toBeLessThanOrEqual(FILE_NAME_LIMIT);
    expect(made.endsWith(extension)).toBe(true);
  });

  it("gives each export format of one long title its own name", () => {
    const names = [".md", ".html", ".pdf"].map((ext) => fileNameWithin(hundred, ext));
    expect(new Set(names).size).toBe(3);
  });
});
