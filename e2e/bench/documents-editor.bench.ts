// The documents editor in Chromium with long documents (500, 2,000 and 5,000 lines): the time
// from opening a document to its painted editor, from a keystroke to the next painted frame
// (median and worst of 20) and to the preview showing it, in Edit and in Split view, and the
// time from pressing Save to "Saved" for the longest. Prints figures only.
import { mkdir, mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Page } from "@playwright/test";
import { test } from "../support/fixtures";
import { WINDOW, tagsReply } from "../support/screens";

test.use({ viewport: WINDOW });

const SIZES = [500, 2000, 5000];
const KEYS = 20;
const ms = (value: number) => `${value.toFixed(0)} ms`;

// A working document: sections of headings, prose, a table, bullets and a quote.
function documentOf(lines: number): string {
  const out = ["# Functional Design Specification", ""];
  for (let n = 1; out.length < lines; n += 1)
    out.push(
      `## ${n}. Section ${n}`,
      "",
      `The transfer pump **P-${n}** starts when the level is above 20 % and \`XV-${n}\` is open.`,
      "",
      "| Tag | Service | Range | Units | Alarm |",
      "|---|---|---|---|---|",
      ...Array.from({ length: 8 }, (_, i) => `| FT-${n}${i} | Feed flow ${i} | 0-50 | m3/h | H 45 |`),
      "",
      "- Check the valve line-up before starting.",
      "- Reset every trip that has cleared.",
      "> Never bypass an interlock without a permit.",
      "",
    );
  return out.slice(0, lines).join("\n");
}

// Types KEYS characters at the end of the text; each keystroke's time to the next painted frame,
// and the time until the preview holds the last one.
function typeAndTime(page: Page, split: boolean) {
  return page.evaluate(
    async ({ count, split }) => {
      const area = document.querySelector<HTMLTextAreaElement>('textarea[aria-label="Markdown"]')!;
      area.focus();
      area.setSelectionRange(area.value.length, area.value.length);
      const frame = () => new Promise<void>((r) => requestAnimationFrame(() => setTimeout(r, 0)));
      const times: number[] = [];
      let start = 0;
      for (let i = 0; i < count; i++) {
        start = performance.now();
        document.execCommand("insertText", false, i === count - 1 ? "Q" : "z");
        await frame();
        times.push(performance.now() - start);
      }
      let caughtUp = 0;
      if (split) {
        const preview = document.querySelector('[data-testid="preview"]')!;
        while (!(preview.textContent ?? "").includes("zQ")) await frame();
        caughtUp = performance.now() - start;
      }
      return { times, caughtUp };
    },
    { count: KEYS, split },
  );
}

test("long documents: open, type in Edit and Split, save", async ({ page, devhost, modelServer }) => {
  test.setTimeout(600_000);
  await modelServer.queue(tagsReply([]));
  const workspace = await mkdtemp(join(tmpdir(), "kirv-bench-documents-"));
  try {
    await page.goto(devhost.url);
    const project = await page.evaluate(async (parent) => {
      const kirv = window.__KIRV__!;
      const folder = (await kirv.invoke("create_project_folder", { parent, name: "Bench", code: "B-1" })) as {
        path: string;
      };
      await kirv.invoke("set_workspace_dir", { dir: parent });
      await kirv.invoke("set_last_project", { project: folder.path });
      return folder.path;
    }, workspace);
    await mkdir(join(project, "01 Specification"), { recursive: true });
    for (const lines of SIZES) await writeFile(join(project, "01 Specification", `Doc ${lines}.md`), documentOf(lines));

    for (const lines of SIZES) {
      for (const mode of ["Edit", "Split"] as const) {
        await page.goto(new URL("/documents", devhost.url).toString());
        const opened = Date.now();
        await page.getByRole("button", { name: `Doc ${lines}.md 01 Specification` }).click();
        await page.getByLabel("Markdown").waitFor();
        if (mode === "Split") await page.getByTestId("preview").getByText("Feed flow 7").first().waitFor();
        await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));
        const openMs = Date.now() - opened;
        if (mode === "Edit") await page.getByRole("button", { name: "Edit", exact: true }).click();
        const { times, caughtUp } = await typeAndTime(page, mode === "Split");
        const sorted = [...times].sort((a, b) => a - b);
        const median = sorted[Math.floor(sorted.length / 2)]!;
        const worst = sorted.at(-1)!;
        console.log(
          `${String(lines).padStart(5)} lines, ${mode.padEnd(5)}: open ${ms(openMs)}, keystroke to frame ` +
            `median ${ms(median)}, worst ${ms(worst)}` +
            (mode === "Split" ? `, preview shows the last key after ${ms(caughtUp)}` : ""),
        );
        if (lines === 5000 && mode === "Split") {
          // Timed in the page, from the press to the status word changing.
          const saveMs = await page.evaluate(async () => {
            const button = Array.from(document.querySelectorAll("button")).find((b) => b.textContent === "Save")!;
            // The status word's place (found by its classes on pages that do not mark it).
            const status =
              document.querySelector('[data-testid="save-status"]') ?? document.querySelector("span.ml-auto.text-xs")!;
            const start = performance.now();
            const done = new Promise<void>((resolve) => {
              const watch = new MutationObserver(() => {
                if (status.textContent?.startsWith("Saved") || status.textContent?.startsWith("Could not")) {
                  watch.disconnect();
                  resolve();
                }
              });
              watch.observe(status, { subtree: true, childList: true, characterData: true });
            });
            button.click();
            await done;
            return performance.now() - start;
          });
          console.log(`5000 lines, Split: Save to "Saved" ${ms(saveMs)}`);
        }
      }
    }
  } finally {
    await rm(workspace, { recursive: true, force: true });
  }
});
