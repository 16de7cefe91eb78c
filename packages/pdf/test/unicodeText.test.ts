import { describe, expect, it } from "vitest";
import { createPdf, type TextOptions, type TextStyle } from "../src";
import { pdfFonts, pdfText, pdfWords, scripts } from "./readPdf";

const MM = 72 / 25.4;

/** A one-page A4 document with `draw` done on it, and what it could not print. */
function page(draw: (text: ReturnType<typeof createPdf>["text"]) => void) {
  const { doc, text } = createPdf({ unit: "mm", format: "a4" });
  doc.setFontSize(12);
  draw(text);
  return { bytes: new Uint8Array(doc.output("arraybuffer")), unprinted: text.unprinted() };
}

const styles: TextStyle[] = ["normal", "bold", "mono"];

describe("text in the bundled faces", () => {
  it.each(styles.flatMap((style) => scripts.map((s) => [s.script, style, s] as const)))(
    "prints %s text in the %s face as written, or as marks where no face has it",
    (_script, style, sample) => {
      const { bytes, unprinted } = page((text) => {
        text.style(style);
        text.text(sample.text, 10, 20);
      });
      expect(pdfText(bytes).trim()).toBe(sample.printed);
      expect(unprinted).toEqual(sample.unprinted);
    },
  );

  it.each([
    ["text after a missing character", "normal", "a搬b", "a\uFFFDb", ["搬"]],
    [
      "each missing character once, in the order met",
      "normal",
      "Motor 搬 and 送 then 搬 again",
      "Motor \uFFFD and \uFFFD then \uFFFD again",
      ["搬", "送"],
    ],
    ["a character outside the 16-bit range", "normal", "😀 ok", "\uFFFD ok", ["😀"]],
    ["a letter with a combining accent, composed", "normal", "cafe\u0301", "café", []],
    ["a tab, as a space", "normal", "tab\there", "tab here", []],
    ["line breaks, as lines", "normal", "line one\nline two", "line one\nline two", []],
    ["letters the monospace face lacks, in the plain face", "mono", "Ǆ ǅ ǆ Ѡ", "Ǆ ǅ ǆ Ѡ", []],
  ] as const)("prints %s", (_case, style, input, printed, missing) => {
    const { bytes, unprinted } = page((text) => {
      text.style(style);
      text.text(input, 10, 20);
    });
    expect(pdfText(bytes).trim()).toBe(printed);
    expect(unprinted).toEqual(missing);
  });

  it.each([
    ["left", "abcd", (w: { xMin: number }) => w.xMin],
    ["left", "abǅd", (w: { xMin: number }) => w.xMin],
    ["right", "abcd", (w: { xMax: number }) => w.xMax],
    ["right", "abǅd", (w: { xMax: number }) => w.xMax],
    ["center", "abcd", (w: { xMin: number; xMax: number }) => (w.xMin + w.xMax) / 2],
    ["center", "abǅd", (w: { xMin: number; xMax: number }) => (w.xMin + w.xMax) / 2],
  ] as const)("aligns %s monospace text %s on its point, whichever faces print it", (align, input, edge) => {
    const { bytes } = page((text) => {
      text.style("mono");
      text.text(input, 100, 50, { align } as TextOptions);
    });
    const words = pdfWords(bytes);
    expect(words.map((w) => w.word)).toEqual([input]);
    expect(edge(words[0]!)).toBeCloseTo(100 * MM, 0);
  });

  it("embeds only a subset of each face it used", () => {
    const { bytes } = page((text) => {
      text.style("normal");
      text.text(scripts[0]!.text, 10, 20);
      text.style("bold");
      text.text("Bold", 10, 30);
    });
    expect(pdfFonts(bytes).filter((f) => f.embedded)).toEqual([
      { name: "KIRVSA+DejaVuSans", embedded: true, subset: true },
      { name: "KIRVSB+DejaVuSans-Bold", embedded: true, subset: true },
    ]);
    // The whole faces are over 700 KB each; their used glyphs come to a few.
    expect(bytes.length).toBeLessThan(25_000);
  });

  it("writes a document the same whatever documents were written before it in the page", () => {
    const fixed = (line: string) => {
      const { doc, text } = createPdf({ unit: "mm", format: "a4" });
      doc.setCreationDate(new Date(0));
      doc.setFileId("00000000000000000000000000000000");
      text.style("normal");
      text.text(line, 10, 20);
      return new Uint8Array(doc.output("arraybuffer"));
    };
    const [first, other] = ["Ab", scripts[2]!.text];
    const before = fixed(first);
    const between = fixed(other);
    expect(fixed(first)).toEqual(before);
    expect(pdfText(between).trim()).toBe(other);
  });

  it("measures text as it prints: a missing character as the mark, other faces' letters in their face", () => {
    const { doc, text } = createPdf({ unit: "mm", format: "a4" });
    doc.setFontSize(10);
    text.style("normal");
    const mark = text.width("\uFFFD");
    const plainDz = text.width("ǅ");
    expect(mark).toBeGreaterThan(0);
    expect(text.width("搬送")).toBeCloseTo(2 * mark, 6);
    text.style("mono");
    expect(text.width("aǅ")).toBeCloseTo(text.width("a") + plainDz, 6);
    expect(text.width("ab\nabcd")).toBeCloseTo(text.width("abcd"), 6);
    const lines = text.wrap("搬送搬送 搬送搬送 搬送搬送 搬送搬送", 3.2 * mark);
    expect(lines).toEqual(["搬送搬送", "搬送搬送", "搬送搬送", "搬送搬送"]);
    expect(text.unprinted()).toEqual([]);
  });
});
