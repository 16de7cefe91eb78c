// The CAD editor's refused save of a sheet beyond the store's size (an imported 60,000-line
// DXF): the time from pressing Save to the note that answers it, and the longest stretch the
// page was blocked meanwhile. Prints figures only.
import { importLines } from "../support/cad";
import { test } from "../support/fixtures";
import { WINDOW, tagsReply } from "../support/screens";

test.use({ viewport: WINDOW });

test("refused save of a 60,000-line sheet", async ({ page, devhost, modelServer }) => {
  await modelServer.queue(tagsReply([]));
  await page.goto(new URL("/cad", devhost.url).toString());
  await page.getByLabel("Sheet name").waitFor();
  await importLines(page, 60_000, () => page.getByText("Imported 60000 entities.").waitFor());
  const { answered, longest, note } = await page.evaluate(async () => {
    const note = document.querySelector('[aria-label="Note"]')!;
    const button = Array.from(document.querySelectorAll("button")).find((b) => b.textContent === "Save")!;
    const tasks: number[] = [];
    const watch = new PerformanceObserver((list) => list.getEntries().forEach((e) => tasks.push(e.duration)));
    watch.observe({ type: "longtask" });
    const start = performance.now();
    const changed = new Promise<void>((resolve) => {
      const seen = new MutationObserver(() => {
        if (note.textContent?.startsWith("Could not save")) {
          seen.disconnect();
          resolve();
        }
      });
      seen.observe(note, { subtree: true, childList: true, characterData: true });
    });
    button.click();
    await changed;
    const answered = performance.now() - start;
    await new Promise((r) => setTimeout(r, 0));
    watch.disconnect();
    return { answered, longest: Math.max(0, ...tasks), note: note.textContent };
  });
  console.log(
    `refused save, 60,000 lines: note after ${answered.toFixed(0)} ms, longest blocked stretch ${longest.toFixed(0)} ms ("${note}")`,
  );
});
