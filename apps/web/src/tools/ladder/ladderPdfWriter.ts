// The one door to the PDF library for ladder printouts: the writer the printout
// draws with, A4 landscape in millimetres, and the finished file's bytes.
import { jsPDF } from "jspdf";
import type { PdfWriter } from "@kirv/ladder";

export function createLadderPdfWriter(): PdfWriter & { bytes(): Uint8Array<ArrayBuffer> } {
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
