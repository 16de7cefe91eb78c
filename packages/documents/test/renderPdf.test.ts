import { execFileSync } from "node:child_process";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { createPdfWriter, renderPdf } from "../src/pdf";
import { occurrences, pdfText, scripts } from "../../pdf/test/readPdf";
import { recordingWriter } from "./recordingWriter";

const PROJECT = { name: "Line 4", code: "J-2041" };

function render(markdown: string, client?: { name: string; city?: string }) {
  const recording = recordingWriter();
  renderPdf("FDS", "DOC", markdown, PROJECT, client, undefined, recording.writer);
  return recording;
}

describe("renderPdf layout", () => {
  it("draws an empty document as one page with the head and the footer only", () => {
    const { texts, pageCount } = render("");
    expect(pageCount()).toBe(1);
    expect(texts.map((t) => t.text)).toEqual([
      "DOCUMENT",
      "FDS",
      "DOC",
      "PROJECT",
      "Line 4",
      "J-2041",
      "DOC  \u00b7  Line 4",
      "Page 1 of 1",
    ]);
    expect(texts.find((t) => t.text === "Page 1 of 1")).toMatchObject({ x: 194, y: 287, align: "right" });
  });

  it("adds a third head column for the client", () => {
    const { texts } = render("", { name: "Acme Water", city: "Leeds" });
    const label = texts.find((t) => t.text === "PREPARED FOR");
    expect(label?.x).toBeCloseTo(16 + (178 / 3) * 2);
    expect(texts.map((t) => t.text)).toEqual(expect.arrayContaining(["Acme Water", "Leeds"]));
  });

  it("numbers each numbered block from 1, whatever was written", () => {
    const { texts } = render("1. a\n1. b\n1. c\n\npara\n\n7. d");
    expect(texts.filter((t) => /^\d+\.$/.test(t.text)).map((t) => t.text)).toEqual(["1.", "2.", "3.", "1."]);
  });

  it("continues a long table on the next pages with its header row again", () => {
    const rows = Array.from({ length: 120 }, (_, i) => `| FT-${i} | flow ${i} |`).join("\n");
    const { texts, pageCount } = render(`| Tag | Service |\n|---|---|\n${rows}`);
    expect(pageCount()).toBeGreaterThan(1);
    for (let page = 1; page <= pageCount(); page += 1) {
      const onPage = texts.filter((t) => t.page === page);
      expect(onPage.filter((t) => t.text === "Tag" && t.bold)).toHaveLength(1);
      for (const t of onPage.filter((t) => t.text.startsWith("FT-"))) expect(t.y).toBeLessThanOrEqual(279);
    }
    expect(texts.filter((t) => t.text.startsWith("FT-")).map((t) => t.text)).toHaveLength(120);
  });

  it("draws a table without header text without a header row", () => {
    const { rects } = render("| | |\n|---|---|\n| a | b |");
    expect(rects.map((r) => r.filled)).toEqual([false, false]);
  });

  it("puts Page i of n on every page and breaks before the bottom margin", () => {
    const text = Array.from({ length: 150 }, (_, i) => `Paragraph ${i}`).join("\n");
    const { texts, pageCount } = render(text);
    const n = pageCount();
    expect(n).toBeGreaterThan(2);
    for (let page = 1; page <= n; page += 1) {
      expect(texts.filter((t) => t.page === page && t.text === `Page ${page} of ${n}`)).toHaveLength(1);
      expect(texts.filter((t) => t.page === page && t.text === "DOC  \u00b7  Line 4")).toHaveLength(1);
    }
    const body = texts.filter((t) => t.text.startsWith("Paragraph "));
    expect(body.map((t) => t.text)).toEqual(text.split("\n"));
    for (const t of body) expect(t.y).toBeLessThanOrEqual(279);
    expect(body.filter((t) => t.page === 2)[0]?.y).toBe(18);
  });

  it("draws a single bold span bold and mixed spans plain", () => {
    const { texts } = render("**All bold**\nhalf **bold**");
    expect(texts.find((t) => t.text === "All bold")?.bold).toBe(true);
    expect(texts.find((t) => t.text === "half bold")?.bold).toBe(false);
  });
});

describe("renderPdf output", () => {
  it("writes a PDF whose text and footers a PDF reader finds", () => {
    const markdown = [
      "# Functional Design Specification",
      "## 1. Purpose",
      "| Tag | Range |",
      "|---|---|",
      "| LT-101 | 0-100 % |",
      "- bullet line",
      "> quoted line",
      ...Array.from({ length: 160 }, (_, i) => `Line ${i} of the body text.`),
    ].join("\n");
    const bytes = renderPdf("FDS", "DOC", markdown, PROJECT, { name: "Acme" });
    expect(new TextDecoder().decode(bytes.slice(0, 5))).toBe("%PDF-");
    const dir = mkdtempSync(join(tmpdir(), "kirv-pdf-"));
    writeFileSync(join(dir, "doc.pdf"), bytes);
    const text = execFileSync("pdftotext", ["-layout", join(dir, "doc.pdf"), "-"], { encoding: "utf8" });
    const pages = text.split("\f").filter((page) => page.trim() !== "");
    expect(pages.length).toBeGreaterThanOrEqual(3);
    pages.forEach((page, i) => {
      expect(page).toContain(`Page ${i + 1} of ${pages.length}`);
      expect(page).toMatch(/DOC\s+\u00b7\s+Line 4/);
    });
    for (const part of [
      "Functional Design Specification",
      "LT-101",
      "\u2022",
      "bullet line",
      "quoted line",
      "Line 159",
    ])
      expect(text).toContain(part);
  });
});

describe("renderPdf prints every script", () => {
  it.each(scripts.map((sample) => [sample.script, sample] as const))(
    "prints %s text in the head, headings, tables, code and footer as written",
    (_script, sample) => {
      const markdown = [
        `# ${sample.text}`,
        `## ${sample.text}`,
        "| Tag | Service |",
        "|---|---|",
        `| P-101 | ${sample.text} |`,
        `Open \`${sample.text}\` first.`,
        `- ${sample.text}`,
      ].join("\n");
      const writer = createPdfWriter();
      const bytes = renderPdf("FDS", "DOC", markdown, { name: sample.text }, undefined, undefined, writer);
      const text = pdfText(bytes);
      // Head, two headings, the cell, the code, the bullet and the footer.
      expect(occurrences(text, sample.printed)).toBe(7);
      expect(writer.unprinted()).toEqual(sample.unprinted);
    },
  );
});
