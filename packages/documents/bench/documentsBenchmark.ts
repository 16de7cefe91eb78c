// Prints how long the preview and the PDF export take on large documents:
// markdownToHtml on 5,000 lines (goal: under 50 ms, so the preview keeps up with
// typing) and renderPdf on a document of about 50 pages (goal: under 2 s), and the
// PDF file sizes of a one-page and a fifty-page document.
// Run with `npm run bench --workspace packages/documents`.
import { performance } from "node:perf_hooks";
import { markdownToHtml } from "../src/markdown/html";
import { renderPdf } from "../src/pdf/renderPdf";

// One section of a typical document: 25 lines of headings, text, a table, bullets and a quote.
function section(n: number): string[] {
  return [
    `## ${n}. Section ${n}`,
    "",
    `The transfer pump **P-${n}** starts when the level in the buffer tank is above 20 % and \`XV-${n}\` is open.`,
    "",
    "| Tag | Service | Range | Units | Alarm |",
    "|---|---|---|---|---|",
    ...Array.from({ length: 6 }, (_, i) => `| FT-${n}${i} | Feed flow ${i} | 0-50 | m3/h | H 45 |`),
    "",
    "- Check the valve line-up before starting.",
    "- Reset every trip that has cleared.",
    "1. Select Auto.",
    "2. Enter the setpoint.",
    "> Never bypass an interlock without a permit.",
    "---",
    "A closing paragraph long enough to wrap onto a second line on the page, as real documents do most of the time.",
    "",
    "",
  ];
}

function documentOf(lines: number): string {
  const out: string[] = ["# Functional Design Specification", ""];
  for (let n = 1; out.length < lines; n += 1) out.push(...section(n));
  return out.slice(0, lines).join("\n");
}

function median(runs: number, work: () => void): number {
  const times: number[] = [];
  for (let i = 0; i < runs; i += 1) {
    const start = performance.now();
    work();
    times.push(performance.now() - start);
  }
  times.sort((a, b) => a - b);
  return times[Math.floor(times.length / 2)] as number;
}

const preview = documentOf(5000);
markdownToHtml(preview);
const htmlMs = median(21, () => markdownToHtml(preview));
console.log(`markdownToHtml, 5,000 lines: ${htmlMs.toFixed(1)} ms (median of 21; goal < 50 ms)`);

const project = { name: "Line 4", code: "J-2041" };
const pageCount = (bytes: Uint8Array) =>
  (new TextDecoder("latin1").decode(bytes).match(/\/Type \/Page\b(?!s)/g) ?? []).length;
const kb = (bytes: Uint8Array) => `${(bytes.length / 1024).toFixed(1)} KB`;

const pdfText = documentOf(2700);
let bytes = renderPdf("FDS", "DOC", pdfText, project);
const pdfMs = median(5, () => {
  bytes = renderPdf("FDS", "DOC", pdfText, project);
});
console.log(
  `renderPdf, ${pdfText.split("\n").length} lines: ${pdfMs.toFixed(0)} ms for ${pageCount(bytes)} pages (median of 5; goal < 2 s for 50 pages)`,
);
const onePage = renderPdf("FDS", "DOC", documentOf(40), project);
console.log(`PDF size: ${kb(onePage)} for ${pageCount(onePage)} page, ${kb(bytes)} for ${pageCount(bytes)} pages`);
