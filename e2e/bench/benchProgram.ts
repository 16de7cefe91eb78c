// The ladder benchmarks' set-up: a program stored as the page's own (no project) and
// opened on the ladder page, waited for until every network is on the page.
import type { Page } from "@playwright/test";

/** Stores a program's text as the ladder page's own program. */
export async function storeBenchProgram(page: Page, doc: string, name = "Bench"): Promise<void> {
  await page.evaluate(
    ([text, title]) => window.__KIRV__!.invoke("ladder_save", { projectId: null, name: title, doc: text }),
    [doc, name] as const,
  );
}

/**
 * Opens the ladder page on `program` with `rungs` networks; `layout`, when given, is
 * the panel layout stored before the program opens.
 */
export async function openBenchProgram(
  page: Page,
  url: string,
  program: object,
  rungs: number,
  layout?: object,
): Promise<void> {
  await page.goto(`${url}ladder`);
  if (layout) await page.evaluate((text) => localStorage.setItem("kirv-layout-v1", text), JSON.stringify(layout));
  await storeBenchProgram(page, JSON.stringify(program));
  await page.reload();
  await page.waitForFunction((count) => document.querySelectorAll("section[data-rung]").length === count, rungs, {
    timeout: 120_000,
  });
}
