// The one door to the PDF library: A4 portrait pages in millimetres, the bundled sans
// face (plain and bold), lines, rectangles, text measuring and wrapping. The layout code
// sees only this.
import { createPdf } from "@kirv/pdf";

export type Rgb = readonly [number, number, number];

export interface PdfWriter {
  font(size: number, bold: boolean): void;
  textColor(rgb: Rgb): void;
  drawColor(rgb: Rgb): void;
  fillColor(rgb: Rgb): void;
  lineWidth(width: number): void;
  text(text: string, x: number, y: number, align?: "right"): void;
  line(x1: number, y1: number, x2: number, y2: number): void;
  rect(x: number, y: number, width: number, height: number, filled: boolean): void;
  /** The text wrapped to `width` in the current font. */
  wrap(text: string, width: number): string[];
  /** The text's width in the current font. */
  width(text: string): number;
  addPage(): void;
  setPage(page: number): void;
  pageCount(): number;
  bytes(): Uint8Array;
}

/** A writer for one document; `unprinted` names the characters it printed as the replacement mark. */
export function createPdfWriter(): PdfWriter & { unprinted(): string[] } {
  const { doc, text: faces } = createPdf({ unit: "mm", format: "a4", orientation: "portrait" });
  return {
    font(size, bold) {
      faces.style(bold ? "bold" : "normal");
      doc.setFontSize(size);
    },
    textColor: (rgb) => void doc.setTextColor(...rgb),
    drawColor: (rgb) => void doc.setDrawColor(...rgb),
    fillColor: (rgb) => void doc.setFillColor(...rgb),
    lineWidth: (width) => void doc.setLineWidth(width),
    text: (text, x, y, align) => faces.text(text, x, y, align ? { align } : {}),
    line: (x1, y1, x2, y2) => void doc.line(x1, y1, x2, y2),
    rect: (x, y, width, height, filled) => void doc.rect(x, y, width, height, filled ? "FD" : "S"),
    wrap: (text, width) => faces.wrap(text, width),
    width: (text) => faces.width(text),
    addPage: () => void doc.addPage(),
    setPage: (page) => void doc.setPage(page),
    pageCount: () => doc.getNumberOfPages(),
    bytes: () => new Uint8Array(doc.output("arraybuffer")),
    unprinted: () => faces.unprinted(),
  };
}
