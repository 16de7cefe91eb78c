import { createPdf } from "@kirv/pdf";

// The studio's one PDF library, behind the few calls the drawing export needs (millimetres,
// top-left origin, text in the bundled sans face).
export interface PdfPage {
  stroke(rgb: readonly [number, number, number], widthMm: number): void;
  fill(rgb: readonly [number, number, number]): void;
  line(x1: number, y1: number, x2: number, y2: number): void;
  circle(x: number, y: number, r: number): void;
  ellipse(x: number, y: number, rx: number, ry: number): void;
  text(
    text: string,
    x: number,
    y: number,
    sizePt: number,
    options?: { angle?: number; align?: "left" | "center" | "right" },
  ): void;
  bytes(): Uint8Array;
  /** The characters printed as the replacement mark, each once. */
  unprinted(): string[];
}

export function newA3LandscapePage(): PdfPage {
  const { doc, text: faces } = createPdf({ orientation: "landscape", unit: "mm", format: "a3" });
  faces.style("normal");
  doc.setLineJoin("round");
  doc.setLineCap("round");
  // Pen state is written to the page only when it changes.
  let pen = "";
  let ink = "";
  let size = 0;
  return {
    stroke: ([r, g, b], width) => {
      const next = `${r},${g},${b},${width}`;
      if (next === pen) return;
      pen = next;
      doc.setDrawColor(r, g, b);
      doc.setLineWidth(width);
    },
    fill: ([r, g, b]) => {
      const next = `${r},${g},${b}`;
      if (next === ink) return;
      ink = next;
      doc.setTextColor(r, g, b);
    },
    line: (x1, y1, x2, y2) => doc.line(x1, y1, x2, y2),
    circle: (x, y, r) => doc.circle(x, y, r, "S"),
    ellipse: (x, y, rx, ry) => doc.ellipse(x, y, rx, ry, "S"),
    text: (text, x, y, sizePt, options = {}) => {
      if (sizePt !== size) {
        size = sizePt;
        doc.setFontSize(sizePt);
      }
      faces.text(text, x, y, { angle: options.angle ?? 0, align: options.align ?? "left" });
    },
    bytes: () => new Uint8Array(doc.output("arraybuffer")),
    unprinted: () => faces.unprinted(),
  };
}
