// A PDF writer that records what is drawn, page by page, with a simple font
// model (every character 0.2 of the font size wide) so layouts are predictable.
import type { PdfWriter } from "../src/pdf";

export interface DrawnText {
  page: number;
  text: string;
  x: number;
  y: number;
  size: number;
  bold: boolean;
  align?: "right";
}

export function recordingWriter() {
  const texts: DrawnText[] = [];
  const rects: Array<{ page: number; y: number; filled: boolean }> = [];
  let page = 1;
  let pages = 1;
  let size = 10;
  let bold = false;
  const charWidth = () => size * 0.2;
  const writer: PdfWriter = {
    font(s, b) {
      size = s;
      bold = b;
    },
    textColor() {},
    drawColor() {},
    fillColor() {},
    lineWidth() {},
    text: (text, x, y, align) => void texts.push({ page, text, x, y, size, bold, ...(align ? { align } : {}) }),
    line() {},
    rect: (_x, y, _w, _h, filled) => void rects.push({ page, y, filled }),
    wrap(text, width) {
      const perLine = Math.max(1, Math.floor(width / charWidth()));
      const lines: string[] = [];
      let line = "";
      for (const word of text.split(" ")) {
        const next = line === "" ? word : `${line} ${word}`;
        if (next.length > perLine && line !== "") {
          lines.push(line);
          line = word;
        } else line = next;
      }
      lines.push(line);
      return lines;
    },
    width: (text) => text.length * charWidth(),
    addPage() {
      pages += 1;
      page = pages;
    },
    setPage(p) {
      page = p;
    },
    pageCount: () => pages,
    bytes: () => new Uint8Array([pages]),
  };
  return { writer, texts, rects, pageCount: () => pages };
}
