import { describe, expect, it } from "vitest";
import { firstScreenFontFiles } from "./firstScreenFonts";

// What the build writes for the three faces: each subset of a face has its own file.
const BUILT = [
  "assets/index-BvB5mOFj.js",
  "assets/public-sans-latin-ext-wght-normal-MQgHevqp.woff2",
  "assets/public-sans-latin-wght-normal-DdeTHZLK.woff2",
  "assets/saira-latin-ext-700-normal-kJsnFdG-.woff2",
  "assets/saira-latin-600-normal-DYxBFP1f.woff2",
  "assets/saira-latin-700-normal-CObqxJsW.woff2",
  "assets/jetbrains-mono-cyrillic-wght-normal-D73BlboJ.woff2",
  "assets/jetbrains-mono-latin-wght-normal-B9CIFXIH.woff2",
];

describe("the first screen's font files", () => {
  it("picks the Latin subset of each face, not its extended or other-weight neighbours", () => {
    expect(firstScreenFontFiles(BUILT)).toEqual([
      "/assets/public-sans-latin-wght-normal-DdeTHZLK.woff2",
      "/assets/saira-latin-700-normal-CObqxJsW.woff2",
      "/assets/jetbrains-mono-latin-wght-normal-B9CIFXIH.woff2",
    ]);
  });

  it.each([
    ["public-sans-latin-wght-normal", "assets/public-sans-latin-wght-normal-DdeTHZLK.woff2"],
    ["saira-latin-700-normal", "assets/saira-latin-700-normal-CObqxJsW.woff2"],
    ["jetbrains-mono-latin-wght-normal", "assets/jetbrains-mono-latin-wght-normal-B9CIFXIH.woff2"],
  ])("fails the build when %s is missing", (font, file) => {
    expect(() => firstScreenFontFiles(BUILT.filter((f) => f !== file))).toThrow(`no ${font}.woff2`);
  });

  it("takes no file of another type or folder for a face", () => {
    const elsewhere = [
      "assets/public-sans-latin-wght-normal-DdeTHZLK.woff",
      "fonts/saira-latin-700-normal-CObqxJsW.woff2",
      "assets/jetbrains-mono-latin-wght-normal.woff2",
    ];
    expect(() => firstScreenFontFiles(elsewhere)).toThrow("no public-sans-latin-wght-normal.woff2");
    expect(() => firstScreenFontFiles([...BUILT.slice(0, 6), elsewhere[2]!])).toThrow(
      "no jetbrains-mono-latin-wght-normal.woff2",
    );
  });
});
