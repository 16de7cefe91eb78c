// Documents in use: a long document types and previews in Split view, a title past the
// name limit keeps its extension and its place in the list (its exports too), and the
// editor's title field fits at both window sizes. A script error fails every flow.
import { execFileSync } from "node:child_process";
import { mkdir, mkdtemp, readdir, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Page } from "@playwright/test";
import { expect, test } from "../support/fixtures";
import { WINDOW, keepScreenshot, tagsReply } from "../support/screens";

let workspaceDir = "";
test.beforeEach(async () => {
  workspaceDir = await mkdtemp(join(tmpdir(), "kirv-e2e-documents-"));
});
test.afterEach(async () => {
  await rm(workspaceDir, { recursive: true, force: true });
});

function pageErrors(page: Page): string[] {
  const errors: string[] = [];
  page.on("pageerror", (error) => errors.push(error.message));
  return errors;
}

// A project folder made through the back end and opened; answers its path.
async function openProject(page: Page, url: string): Promise<string> {
  await page.goto(url);
  return page.evaluate(async (parent) => {
    const kirv = window.__KIRV__!;
    const folder = (await kirv.invoke("create_project_folder", {
      parent,
      name: "Line 7",
      client: "Acme",
      code: "J-7",
    })) as { path: string };
    await kirv.invoke("set_workspace_dir", { dir: parent });
    await kirv.invoke("set_last_project", { project: folder.path });
    return folder.path;
  }, workspaceDir);
}

// 2,400 lines: a heading and table rows, as an I/O list is written.
const longDocument = [
  "# I/O list",
  "",
  "| Tag | Service | Range |",
  "|---|---|---|",
  ...Array.from({ length: 2396 }, (_, i) => `| FT-${i} | Feed flow ${i} | 0-50 m3/h |`),
].join("\n");

test.use({ viewport: WINDOW });

test("a 2,400-line document types in Split view and its preview follows", async ({ page, devhost, modelServer }) => {
  test.slow();
  const errors = pageErrors(page);
  await modelServer.queue(tagsReply([]));
  const project = await openProject(page, devhost.url);
  await mkdir(join(project, "01 Specification"), { recursive: true });
  await writeFile(join(project, "01 Specification", "IO list.md"), longDocument);
  await page.goto(new URL("/documents", devhost.url).toString());
  await page.getByRole("button", { name: "IO list.md 01 Specification" }).click();
  await expect(page.getByRole("button", { name: "Split" })).toHaveAttribute("aria-pressed", "true");
  const preview = page.getByTestId("preview");
  await expect(preview.getByRole("cell", { name: "FT-0", exact: true })).toBeVisible();

  const editor = page.getByLabel("Markdown");
  await editor.focus();
  await page.keyboard.press("Control+End");
  await page.keyboard.type("\n\nEnd of the list, abc");
  await expect(editor).toHaveValue(`${longDocument}\n\nEnd of the list, abc`);
  await expect(preview.getByText("End of the list, abc")).toBeAttached();
  await page.keyboard.press("Control+Home");
  await page.keyboard.type("Z");
  // The heading line, edited at its start, is now a paragraph.
  await expect(preview.locator("p").first()).toHaveText("Z# I/O list");
  await expect(preview.getByRole("heading", { level: 1 })).toHaveCount(0);
  await expect(page.getByText("Unsaved")).toBeVisible();
  expect(errors).toEqual([]);
});

for (const size of [
  { name: "1280x800", ...WINDOW },
  { name: "960x600", width: 960, height: 600 },
]) {
  test.describe(`at ${size.name}`, () => {
    test.use({ viewport: { width: size.width, height: size.height } });

    test("a 100-character title keeps .md, stays listed, and its exports keep their extensions", async ({
      page,
      devhost,
      modelServer,
    }, testInfo) => {
      test.slow();
      const errors = pageErrors(page);
      await modelServer.queue(tagsReply([]));
      const project = await openProject(page, devhost.url);
      const spec = join(project, "01 Specification");
      await mkdir(spec, { recursive: true });
      await writeFile(join(spec, "FDS.md"), "# FDS\n\nBody text.");
      await page.goto(new URL("/documents", devhost.url).toString());
      await page.getByRole("button", { name: "FDS.md 01 Specification" }).click();

      // The title field has room for a title, inside the window.
      const field = page.getByLabel("Title");
      const box = (await field.boundingBox())!;
      expect(box.width).toBeGreaterThanOrEqual(180);
      expect(box.x + box.width).toBeLessThanOrEqual(size.width);
      await keepScreenshot(page, testInfo, `documents-editor-${size.name}`);

      const title = "Functional design specification, packaging line 7, revision C".padEnd(100, "x");
      expect(title).toHaveLength(100);
      await field.fill(title);
      await page.getByRole("button", { name: "Save", exact: true }).click();
      // Saved under the new name, the editor shows that document: the cut title, nothing unsaved.
      const kept = `${title.slice(0, 77)}.md`;
      await expect(field).toHaveValue(title.slice(0, 77));
      await expect(page.getByRole("button", { name: "Save", exact: true })).toBeDisabled();
      expect((await readdir(spec)).filter((f) => !f.startsWith("README")).sort()).toEqual([kept, "FDS.md"].sort());

      for (const format of ["PDF", "HTML", "MD"]) {
        await page.getByTitle(`Save to project as ${format}`).click();
        await expect(page.getByRole("status")).toHaveText(new RegExp(`^Saved to .*\\.${format.toLowerCase()}$`, "i"));
      }
      const files = (await readdir(spec)).filter((f) => !f.startsWith("README"));
      const pdf = `${title.slice(0, 76)}.pdf`;
      expect(files).toContain(pdf);
      expect(files).toContain(`${title.slice(0, 75)}.html`);
      expect(files.every((f) => /\.(md|pdf|html)$/.test(f))).toBe(true);
      const text = execFileSync("pdftotext", [join(spec, pdf), "-"], { encoding: "utf8" });
      expect(text).toContain("Body text.");
      await keepScreenshot(page, testInfo, `documents-long-title-${size.name}`);

      await page.getByRole("button", { name: "All documents" }).click();
      await expect(page.getByRole("button", { name: `${kept} 01 Specification` })).toBeVisible();
      expect(errors).toEqual([]);
    });
  });
}
