// The faces the studio's PDFs print with: DejaVu Sans, its bold and DejaVu Sans Mono, bundled
// from Debian's fonts-dejavu-core by scripts/bundle-pdf-faces.mjs. Each face is read once per
// page load; every document embeds only the glyphs it uses (a subset made with fontkit).
import { create } from "fontkit";
import { dejaVuSans, dejaVuSansBold, dejaVuSansMono } from "./dejaVu.generated.js";

declare function atob(base64: string): string;

export type TextStyle = "normal" | "bold" | "mono";

/** A document's own subset of a face: glyphs are renumbered in the order they are taken in. */
export interface FaceSubset {
  /** The subset's glyph id for the face's glyph `glyphId`, taking the glyph in. */
  take(glyphId: number): number;
  /** The face's glyph id of the subset's glyph `subsetId`. */
  original(subsetId: number): number;
  /** The subset as a TrueType file. */
  bytes(): Uint8Array;
}

export interface Face {
  /** The name the PDF knows the face by: a subset tag, "+", the face's own name. */
  readonly name: string;
  /** The TrueType file as base64 text. */
  readonly base64: string;
  /** Whether the face has a glyph for the code point that the PDF library can print (one UTF-16 unit). */
  has(codePoint: number): boolean;
  subset(): FaceSubset;
}

// What fontkit gives for a TrueType file, as far as subsetting uses it.
interface FontFile {
  characterSet: number[];
  createSubset(): { includeGlyph(glyphId: number): number; encode(): Uint8Array };
}

function face(name: string, base64: string): Face {
  let file: FontFile | undefined;
  let covered: Set<number> | undefined;
  const opened = (): FontFile => {
    if (!file) {
      const binary = atob(base64);
      const bytes = new Uint8Array(binary.length);
      for (let i = 0; i < binary.length; i += 1) bytes[i] = binary.charCodeAt(i);
      file = create(bytes as Parameters<typeof create>[0]) as unknown as FontFile;
    }
    return file;
  };
  return {
    name,
    base64,
    has(codePoint) {
      covered ??= new Set(opened().characterSet.filter((c) => c <= 0xffff));
      return covered.has(codePoint);
    },
    subset() {
      const subset = opened().createSubset();
      const originals = [0];
      const taken: number[] = [];
      return {
        take(glyphId) {
          let id = taken[glyphId];
          if (id === undefined) {
            id = subset.includeGlyph(glyphId);
            taken[glyphId] = id;
            originals[id] = glyphId;
          }
          return id;
        },
        original: (subsetId) => originals[subsetId] ?? 0,
        bytes: () => subset.encode(),
      };
    },
  };
}

const sans = face("KIRVSA+DejaVuSans", dejaVuSans);
const sansBold = face("KIRVSB+DejaVuSans-Bold", dejaVuSansBold);
const sansMono = face("KIRVSM+DejaVuSansMono", dejaVuSansMono);

/** The faces a style prints with, in the order tried: its own first, then the plain face. */
export const styleFaces: Readonly<Record<TextStyle, readonly Face[]>> = {
  normal: [sans],
  bold: [sansBold, sans],
  mono: [sansMono, sans],
};
