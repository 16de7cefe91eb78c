import { describe, expect, it } from "vitest";
import { unprintedNote } from "../src";

describe("the note on characters printed as the mark", () => {
  it.each([
    [[], ""],
    [["搬"], "1 character could not be printed and show as \uFFFD: 搬."],
    [["搬", "送"], "2 characters could not be printed and show as \uFFFD: 搬 送."],
    [["\u200B", "\u0301", "\u0007"], "3 characters could not be printed and show as \uFFFD: U+200B U+0301 U+0007."],
    [["😀"], "1 character could not be printed and show as \uFFFD: 😀."],
    [
      [..."一二三四五六七八九十百千万亿"],
      "14 characters could not be printed and show as \uFFFD: 一 二 三 四 五 六 七 八 九 十 百 千 and 2 more.",
    ],
  ])("for %j reads %j", (chars, note) => {
    expect(unprintedNote(chars)).toBe(note);
  });
});
