// The one door to the PDF library for ladder printouts: the writer the printout
// draws with, A4 landscape in millimetres, text in the bundled faces, and the
// finished file's bytes.
import { createPdf } from "@kirv/pdf";
import type { PdfWriter } from "@kirv/ladder";

export function createLadderPdfWriter(): PdfWriter & { bytes(): Uint8Array<ArrayBuffer>; unprinted(): string[] } {
  const { doc, text: faces } = createPdf({ unit: "mm", format: "a4", orientation: "landscape" });
  doc.setLineWidth(0.3);
  return {
    width: doc.internal.pageSize.getWidth(),
    height: doc.internal.pageSize.getHeight(),
    font(size, style = "normal") {
      faces.style(style);
      doc.setFontSize(size);
    },
    text: (text, x, y, align = "left") => faces.text(text, x, y, { align, baseline: "top" }),
    line: (x1, y1, x2, y2) => void doc.line(x1, y1, x2, y2),
    rect: (x, y, width, height) => void doc.rect(x, y, width, height, "S"),
    circle: (x, y, r) => void doc.circle(x, y, r, "S"),
    wrap: (text, width) => faces.wrap(text, width),
    addPage: () => void doc.addPage("a4", "landscape"),
    bytes: () => new Uint8Array(doc.output("arraybuffer")),
    unprinted: () => faces.unprinted(),
  };
}
