// The CAD page's command line and status line, as the CAD flows drive and read them.
import { mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Page } from "@playwright/test";

/** Types a command or coordinate into the command line and presses Enter. */
export async function command(page: Page, text: string): Promise<void> {
  const line = page.getByLabel("Command line");
  await line.fill(text);
  await line.press("Enter");
}

/** The status line along the canvas's bottom. */
export const cadStatus = (page: Page) => page.getByTestId("cad-status");

// Screen position of a model point once the view was framed with ZOOMFIT around `bounds`.
export async function screenOf(
  page: Page,
  bounds: { minX: number; maxX: number; maxY: number; minY: number },
  x: number,
  y: number,
) {
  const box = (await page.locator('canvas[aria-label="Drawing"]').boundingBox())!;
  const scale =
    1.08 *
    Math.max((bounds.maxX - bounds.minX) / (box.width - 80), (bounds.maxY - bounds.minY) / (box.height - 80), 0.01);
  const ox = bounds.minX - 40 * scale;
  const oy = bounds.maxY + 40 * scale;
  return { x: box.x + (x - ox) / scale, y: box.y + (oy - y) / scale };
}

/**
 * Imports a DXF file of `lines` lines through the page's file input. The file is written for
 * the call and removed once `taken` has seen the page read it (the browser reads it late).
 */
export async function importLines(page: Page, lines: number, taken: () => Promise<unknown>): Promise<void> {
  const dir = await mkdtemp(join(tmpdir(), "kirv-e2e-cad-"));
  try {
    const file = join(dir, "lines.dxf");
    const pairs = ["0", "SECTION", "2", "ENTITIES"];
    for (let i = 0; i < lines; i++)
      pairs.push("0", "LINE", "8", "WIRING", "10", String(i), "20", "0", "11", String(i), "21", "12.5");
    pairs.push("0", "ENDSEC", "0", "EOF");
    await writeFile(file, pairs.join("\n") + "\n");
    await page.getByLabel("Import DXF file").setInputFiles(file);
    await taken();
  } finally {
    await rm(dir, { recursive: true, force: true });
  }
}
