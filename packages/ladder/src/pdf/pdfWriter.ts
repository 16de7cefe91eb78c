// What the printout draws with: A4 landscape pages in millimetres with a top-left
// origin, a sans face (plain and bold) and a monospace one, lines, rectangles and
// text. The page supplies the PDF library behind it, so this package stays free of
// outside imports.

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
}
