// A markdown document as A4 PDF pages: a head with the document, the project and
// the client, the blocks top to bottom with page breaks, and a footer on every page.
import { parseMarkdownBlocks, type Block } from "../markdown/blocks";
import { spansText, type Span } from "../markdown/spans";
import { createPdfWriter, type PdfWriter, type Rgb } from "./pdfWriter";

export interface PdfProject {
  name: string;
  code?: string | null;
}

export interface PdfClient {
  name: string;
  city?: string | null;
}

export interface PdfCompany {
  name: string;
  address?: string[];
}

const INK: Rgb = [15, 26, 36];
const MUTED: Rgb = [74, 90, 104];
const RULES: Rgb = [213, 220, 226];
const HEADER_FILL: Rgb = [244, 247, 249];
const QUOTE_BAR: Rgb = [44, 154, 158];

const LEFT = 16;
const TOP = 18;
const WIDTH = 178;
const BOTTOM_LIMIT = 279;
const FOOTER_Y = 287;
const BODY_SIZE = 8.5;
const CELL_SIZE = 7.5;
const NATURAL_MAX = 80.1;

/** Lays the blocks out on `pdf`; the state is the current height on the current page. */
class Layout {
  y = TOP;
  constructor(private readonly pdf: PdfWriter) {}

  /** Starts a new page when something `height` tall would pass the bottom margin. */
  space(height: number): void {
    if (this.y + height > BOTTOM_LIMIT) this.newPage();
  }

  newPage(): void {
    this.pdf.addPage();
    this.y = TOP;
  }

  rule(width: number, colour: Rgb, y: number): void {
    this.pdf.drawColor(colour);
    this.pdf.lineWidth(width);
    this.pdf.line(LEFT, y, LEFT + WIDTH, y);
  }

  head(title: string, abbr: string, project: PdfProject, client: PdfClient | undefined): void {
    this.rule(0.5, INK, 19);
    this.y = 25;
    const columns: Array<[string, string, string]> = [
      ["DOCUMENT", title, abbr],
      ["PROJECT", project.name, project.code ?? ""],
    ];
    if (client) columns.push(["PREPARED FOR", client.name, client.city ?? ""]);
    const columnWidth = WIDTH / columns.length;
    columns.forEach(([label, value, small], i) => {
      const x = LEFT + i * columnWidth;
      this.write(label, x, this.y, 6, false, MUTED);
      this.pdf.font(9, true);
      this.write(this.pdf.wrap(value || " ", columnWidth - 4)[0] ?? "", x, this.y + 4.2, 9, true, INK);
      if (small) this.write(small, x, this.y + 8, 7, false, MUTED);
    });
    this.y += 13;
  }

  company(company: PdfCompany): void {
    [company.name, ...(company.address ?? [])].forEach((line, i) =>
      this.write(line, LEFT + WIDTH, 8 + i * 3, i === 0 ? 7 : 6, i === 0, i === 0 ? INK : MUTED, "right"),
    );
  }

  write(text: string, x: number, y: number, size: number, bold: boolean, colour: Rgb, align?: "right"): void {
    this.pdf.font(size, bold);
    this.pdf.textColor(colour);
    this.pdf.text(text, x, y, align);
  }

  paragraphText(spans: Span[], size: number, colour: Rgb, indent: number): void {
    const bold = spans.length === 1 && spans[0]?.bold === true;
    this.pdf.font(size, bold);
    const lines = this.pdf.wrap(spansText(spans) || " ", WIDTH - indent);
    const lineHeight = 0.42 * size + 0.8;
    for (const line of lines) {
      this.space(lineHeight + 1);
      this.write(line, LEFT + indent, this.y, size, bold, colour);
      this.y += lineHeight;
    }
    this.y += 1.2;
  }

  heading(level: number, spans: Span[]): void {
    const size = level === 1 ? 15 : level === 2 ? 11.5 : 9.5;
    this.space(0.6 * size + 6);
    this.y += level <= 2 ? 3.5 : 2;
    this.pdf.font(size, true);
    for (const line of this.pdf.wrap(spansText(spans) || " ", WIDTH)) {
      this.space(0.5 * size);
      this.write(line, LEFT, this.y, size, true, INK);
      this.y += 0.45 * size + 0.6;
    }
    if (level === 2) {
      this.rule(0.2, RULES, this.y);
      this.y += 2.2;
    } else this.y += 1;
  }

  list(items: Span[][], numbered: boolean): void {
    items.forEach((item, k) => {
      this.space(4);
      if (numbered) this.write(`${k + 1}.`, LEFT, this.y, BODY_SIZE, true, MUTED);
      else this.write("\u2022", LEFT + 1, this.y, BODY_SIZE, false, MUTED);
      this.paragraphText(item, BODY_SIZE, INK, numbered ? 6 : 5);
    });
  }

  quote(spans: Span[]): void {
    this.pdf.font(8, false);
    const height = 3.6 * this.pdf.wrap(spansText(spans) || " ", WIDTH - 6).length + 2;
    this.space(height + 2);
    this.pdf.drawColor(QUOTE_BAR);
    this.pdf.lineWidth(0.7);
    this.pdf.line(LEFT, this.y - 2.4, LEFT, this.y + height - 4);
    this.paragraphText(spans, 8, MUTED, 4);
  }

  table(header: Span[][], rows: Span[][][]): void {
    const widths = this.columnWidths(header, rows);
    const hasHeader = header.some((cell) => spansText(cell) !== "");
    if (hasHeader) this.row(header, widths, true);
    for (const row of rows) {
      if (this.y + 8 > BOTTOM_LIMIT) {
        this.newPage();
        if (hasHeader) this.row(header, widths, true);
      }
      this.row(row, widths, false);
    }
    this.y += 2.5;
  }

  columnWidths(header: Span[][], rows: Span[][][]): number[] {
    const natural = header.map((cell, c) => {
      this.pdf.font(CELL_SIZE, true);
      let widest = this.pdf.width(spansText(cell));
      this.pdf.font(CELL_SIZE, false);
      for (const row of rows) widest = Math.max(widest, this.pdf.width(spansText(row[c] ?? [])));
      return Math.min(widest + 4, NATURAL_MAX);
    });
    const total = natural.reduce((sum, w) => sum + w, 0) || 1;
    const least = Math.min(14, WIDTH / header.length);
    const widths = natural.map((w) => Math.max(least, (w / total) * WIDTH));
    const scale = WIDTH / widths.reduce((sum, w) => sum + w, 0);
    return widths.map((w) => w * scale);
  }

  row(cells: Span[][], widths: number[], header: boolean): void {
    this.pdf.font(CELL_SIZE, header);
    const wrapped = cells.map((cell, c) => this.pdf.wrap(spansText(cell), (widths[c] ?? 0) - 3.2));
    const height = 3.4 * Math.max(1, ...wrapped.map((lines) => lines.length)) + 3.2;
    this.space(height);
    let x = LEFT;
    wrapped.forEach((lines, c) => {
      const width = widths[c] ?? 0;
      this.pdf.drawColor(RULES);
      this.pdf.lineWidth(0.15);
      if (header) this.pdf.fillColor(HEADER_FILL);
      this.pdf.rect(x, this.y, width, height, header);
      lines.forEach((line, k) => this.write(line, x + 1.6, this.y + 4.0 + k * 3.4, CELL_SIZE, header, INK));
      x += width;
    });
    this.y += height;
  }

  block(block: Block): void {
    switch (block.kind) {
      case "table":
        return this.table(block.header, block.rows);
      case "rule":
        this.space(5);
        this.rule(0.2, RULES, this.y);
        this.y += 3.5;
        return;
      case "heading":
        return this.heading(block.level, block.spans);
      case "quote":
        return this.quote(block.spans);
      case "bullets":
        return this.list(block.items, false);
      case "numbered":
        return this.list(block.items, true);
      case "paragraph":
        return this.paragraphText(block.spans, BODY_SIZE, INK, 0);
      default: {
        const never: never = block;
        return never;
      }
    }
  }

  footers(abbr: string, project: PdfProject, company: PdfCompany | undefined): void {
    const left = `${company ? `${company.name}  \u00b7  ` : ""}${abbr}  \u00b7  ${project.name}`;
    const count = this.pdf.pageCount();
    for (let page = 1; page <= count; page += 1) {
      this.pdf.setPage(page);
      this.write(left, LEFT, FOOTER_Y, 6.5, false, MUTED);
      this.write(`Page ${page} of ${count}`, LEFT + WIDTH, FOOTER_Y, 6.5, false, MUTED, "right");
    }
  }
}

/** The markdown document as PDF bytes; `writer` may be the caller's own (to ask what it could not print) or a test's. */
export function renderPdf(
  title: string,
  abbr: string,
  markdown: string,
  project: PdfProject,
  client?: PdfClient | null,
  company?: PdfCompany | null,
  writer: PdfWriter = createPdfWriter(),
): Uint8Array {
  const layout = new Layout(writer);
  if (company) layout.company(company);
  layout.head(title, abbr, project, client ?? undefined);
  for (const block of parseMarkdownBlocks(markdown)) layout.block(block);
  layout.footers(abbr, project, company ?? undefined);
  return writer.bytes();
}
