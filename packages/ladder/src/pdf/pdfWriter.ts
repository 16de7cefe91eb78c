// The one door to the PDF library for ladder printouts: A4 landscape pages in
// millimetres with a top-left origin, Helvetica and Courier, lines, rectangles and text.
import { jsPDF } from "jspdf";

export interface PdfWriter {
  readonly width: number;
  readonly height: number;
  font(size: number, style?: "normal" | "bold" | "mono"): void;
  text(text: string, x: number, y: number, align?: "left" | "center" | "right"): void;
  line(x1: number, y1: number, x2: number, y2: number): void;
  rect(x: number, y: number, width: number, height: number): void;
  circle(x: number, y: number, r: number): void;
  /** The text wrapped to `width` in the current font. */
  wrap(text: string, width: number): string[];
  addPage(): void;
  bytes(): Uint8Array;
}

export function createPdfWriter(): PdfWriter {
  const doc = new jsPDF({ unit: "mm", format: "a4", orientation: "landscape" });
  doc.setLineWidth(0.3);
  return {
    width: doc.internal.pageSize.getWidth(),
    height: doc.internal.pageSize.getHeight(),
    font(size, style = "normal") {
      doc.setFont(style === "mono" ? "courier" : "helvetica", style === "bold" ? "bold" : "normal");
      doc.setFontSize(size);
    },
    text: (text, x, y, align = "left") => void doc.text(text, x, y, { align, baseline: "top" }),
    line: (x1, y1, x2, y2) => void doc.line(x1, y1, x2, y2),
    rect: (x, y, width, height) => void doc.rect(x, y, width, height, "S"),
    circle: (x, y, r) => void doc.circle(x, y, r, "S"),
    wrap: (text, width) => doc.splitTextToSize(text, width) as string[],
    addPage: () => void doc.addPage("a4", "landscape"),
    bytes: () => new Uint8Array(doc.output("arraybuffer")),
  };
}
