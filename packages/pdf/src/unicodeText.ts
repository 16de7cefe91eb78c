// Text in a PDF document in the bundled faces. A character the style's face lacks prints in
// the plain face when that has it; a character no face has prints as the replacement mark
// and is remembered, so the export can say which characters it could not print.
import { jsPDF, type jsPDFOptions } from "jspdf";
import { styleFaces, type Face, type TextStyle } from "./faces";
import { REPLACEMENT_MARK } from "./unprintedNote";

export interface TextOptions {
  align?: "left" | "center" | "right";
  /** Degrees, anticlockwise. */
  angle?: number;
  baseline?: "top" | "alphabetic";
}

export interface UnicodeText {
  /** The face of the text that follows; the size is the document's. */
  style(style: TextStyle): void;
  /** Draws the text at (x, y); line breaks start new lines. */
  text(text: string, x: number, y: number, options?: TextOptions): void;
  /** The width of the text's widest line, as printed. */
  width(text: string): number;
  /** The text broken into lines no wider than `width`; a character of another face is measured as the mark. */
  wrap(text: string, width: number): string[];
  /** The characters no bundled face has, each once, in the order they were met. */
  unprinted(): string[];
}

interface Run {
  face: Face;
  text: string;
}

const LINE_BREAK = /\r\n|\r|\n/;
const ARABIC = /[\u0600-\u06FF\u0750-\u077F\u08A0-\u08FF]/;

/** Whether the face prints every character of the text as it is (a tab it does not). */
function allIn(face: Face, text: string): boolean {
  for (let i = 0; i < text.length; i += 1) if (!face.has(text.charCodeAt(i))) return false;
  return true;
}

// The library parses a whole face (some 700 KB) in every document that adds it. The parse is
// kept per face; each document gets a shallow copy (the library asks for the tables as own
// properties) with its own glyph-to-character map, the one table a document writes into.
type FaceParser = { open(bytes: unknown): object };
const faceParser = (jsPDF.API as unknown as { TTFFont: FaceParser }).TTFFont;
const parseFace = faceParser.open.bind(faceParser);
const parsedFaces = new Map<Face, object>();
let opening: Face | undefined;
faceParser.open = (bytes) => {
  if (!opening) return parseFace(bytes);
  let parsed = parsedFaces.get(opening);
  if (!parsed) parsedFaces.set(opening, (parsed = parseFace(bytes)));
  return Object.assign(Object.create(Object.getPrototypeOf(parsed) as object) as object, parsed, { toUnicode: {} });
};

/** A new document (streams compressed) and its text in the bundled faces. */
export function createPdf(options: jsPDFOptions): { doc: jsPDF; text: UnicodeText } {
  const doc = new jsPDF({ ...options, compress: true });
  return { doc, text: unicodeText(doc) };
}

function unicodeText(doc: jsPDF): UnicodeText {
  const embedded = new Set<Face>();
  const unprinted = new Set<string>();
  let faces = styleFaces.normal;
  let current: Face | undefined;

  // The library writes a glyph id for each UTF-16 unit. Its own subset of a face keeps every
  // table but the glyphs whole (some 140 KB a face), so the ids it writes are a fontkit subset's
  // instead, which holds only the glyphs used. A character the face lacks is measured as the
  // mark it prints as; given to the library as it is, it would end the text there.
  const embed = (face: Face) => {
    const file = `${face.name}.ttf`;
    doc.addFileToVFS(file, face.base64);
    opening = face;
    try {
      doc.addFont(file, face.name, "normal", undefined, "Identity-H");
    } finally {
      opening = undefined;
    }
    doc.setFont(face.name, "normal");
    const metadata = doc.getFont().metadata;
    const glyphOf = metadata.characterToGlyph.bind(metadata) as (code: number) => number;
    const widthOf = metadata.widthOfGlyph.bind(metadata) as (glyph: number) => number;
    const mark = glyphOf(REPLACEMENT_MARK.charCodeAt(0));
    const subset = face.subset();
    metadata.characterToGlyph = (code: number) => subset.take(glyphOf(code) || mark);
    metadata.widthOfGlyph = (glyph: number) => widthOf(subset.original(glyph));
    metadata.subset = { encode: () => subset.bytes() };
    embedded.add(face);
  };

  const use = (face: Face) => {
    if (face === current) return;
    if (!embedded.has(face)) embed(face);
    else doc.setFont(face.name, "normal");
    current = face;
  };

  // One line as runs of one face each; a tab prints as a space.
  const runsOf = (line: string, remember: boolean): Run[] => {
    const shaped = ARABIC.test(line) ? doc.processArabic(line) : line;
    const primary = faces[0]!;
    if (shaped === "") return [];
    if (allIn(primary, shaped)) return [{ face: primary, text: shaped }];
    const runs: Run[] = [];
    for (const char of shaped) {
      let printed = char === "\t" ? " " : char;
      const code = printed.codePointAt(0) ?? 0;
      let face = faces.find((f) => f.has(code));
      if (!face) {
        face = faces[0]!;
        printed = REPLACEMENT_MARK;
        if (remember) unprinted.add(char);
      }
      const last = runs[runs.length - 1];
      if (last?.face === face) last.text += printed;
      else runs.push({ face, text: printed });
    }
    return runs;
  };

  const linesOf = (text: string, remember: boolean) =>
    text
      .normalize("NFC")
      .split(LINE_BREAK)
      .map((line) => runsOf(line, remember));

  const runWidth = (run: Run) => {
    use(run.face);
    return doc.getTextWidth(run.text);
  };

  const lineWidth = (runs: Run[]) => {
    const primary = faces[0]!;
    const width = runs.reduce((sum, run) => sum + runWidth(run), 0);
    use(primary);
    return width;
  };

  return {
    style(style) {
      faces = styleFaces[style];
      use(faces[0]!);
    },

    text(text, x, y, options = {}) {
      const lines = linesOf(text, true);
      const primary = faces[0]!;
      use(primary);
      if (lines.every((runs) => runs.length === 0 || (runs.length === 1 && runs[0]!.face === primary))) {
        doc.text(lines.map((runs) => runs[0]?.text ?? "").join("\n"), x, y, options);
        return;
      }
      // Some characters print in another face: each line is drawn run by run along the text.
      const angle = ((options.angle ?? 0) * Math.PI) / 180;
      const along = { x: Math.cos(angle), y: -Math.sin(angle) };
      const down = { x: Math.sin(angle), y: Math.cos(angle) };
      const lineHeight = (doc.getFontSize() * doc.getLineHeightFactor()) / doc.internal.scaleFactor;
      lines.forEach((runs, i) => {
        const width = lineWidth(runs);
        let offset = options.align === "right" ? -width : options.align === "center" ? -width / 2 : 0;
        for (const run of runs) {
          const runX = x + along.x * offset + down.x * i * lineHeight;
          const runY = y + along.y * offset + down.y * i * lineHeight;
          const step = runWidth(run);
          doc.text(run.text, runX, runY, { angle: options.angle ?? 0, baseline: options.baseline ?? "alphabetic" });
          offset += step;
        }
      });
      use(primary);
    },

    width: (text) => Math.max(0, ...linesOf(text, false).map(lineWidth)),

    wrap(text, width) {
      use(faces[0]!);
      return doc.splitTextToSize(text.normalize("NFC"), width) as string[];
    },

    unprinted: () => [...unprinted],
  };
}
