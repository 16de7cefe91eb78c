// Documents: in an open project folder the user starts a document from a template,
// edits it, saves it twice (one file on disk), and exports it as PDF and HTML.
import { execFileSync } from "node:child_process";
import { mkdtemp, readFile, readdir, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { expect, test } from "../support/fixtures";
import { WINDOW, keepScreenshot, tagsReply } from "../support/screens";

test.use({ viewport: WINDOW });

let workspaceDir = "";
test.beforeEach(async () => {
  workspaceDir = await mkdtemp(join(tmpdir(), "kirv-e2e-documents-"));
});
test.afterEach(async () => {
  await rm(workspaceDir, { recursive: true, force: true });
});

test("a document from a template is edited, saved over its own file and exported", async ({
  page,
  devhost,
  modelServer,
}, testInfo) => {
  test.slow(); // a long flow: create, two saves, three files checked on disk
  await modelServer.queue(tagsReply([]));
  await page.goto(devhost.url);
  const project = await page.evaluate(async (parent) => {
    const kirv = window.__KIRV__!;
    const folder = (await kirv.invoke("create_project_folder", {
      parent,
      name: "Pump Station 4",
      client: "Acme Water",
      code: "J-1042",
    })) as { path: string };
    await kirv.invoke("set_workspace_dir", { dir: parent });
    await kirv.invoke("set_last_project", { project: folder.path });
    return folder.path;
  }, workspaceDir);
  await page.goto(new URL("/documents", devhost.url).toString());

  await expect(page.getByText("Written into Pump Station 4, filed where each kind belongs.")).toBeVisible();
  await expect(page.getByText("0 in this project")).toBeVisible();
  await page.getByRole("button", { name: /^FAT · Factory Acceptance Test Protocol/ }).click();

  const name = "J-1042-FAT-01 Factory Acceptance Test Protocol";
  const testing = join(project, "05 Testing");
  await expect(page.getByLabel("Title")).toHaveValue(name);
  await expect(page.getByText("Pump Station 4 · test")).toBeVisible();
  await expect(page.getByTestId("preview").getByRole("heading", { name: "14. Acceptance" })).toBeVisible();
  expect(await readFile(join(testing, `${name}.md`), "utf8")).toContain("| **Client** | Acme Water |");
  await keepScreenshot(page, testInfo, "documents-new-from-template");

  // Two saves, by the button and by Ctrl+S: one file, holding the last text.
  const editor = page.getByLabel("Markdown");
  const save = page.getByRole("button", { name: "Save", exact: true });
  await expect(save).toBeDisabled();
  await editor.fill("# FAT\n\nFirst edit.");
  await expect(page.getByText("Unsaved")).toBeVisible();
  await save.click();
  await expect(page.getByText("Saved", { exact: true })).toBeVisible();
  const hostile =
    '# FAT\n\n**Witnessed** by Acme. <script>window.hacked = 1</script> <img src=x onerror="window.hacked = 2">';
  await editor.fill(hostile);
  await editor.press("Control+s");
  await expect(save).toBeDisabled();
  await expect.poll(async () => readFile(join(testing, `${name}.md`), "utf8")).toBe(hostile);
  expect((await readdir(testing)).filter((file) => !file.startsWith("README"))).toEqual([`${name}.md`]);

  // The preview shows the markup as text and runs nothing of it.
  const preview = page.getByTestId("preview");
  await expect(preview).toContainText("<script>window.hacked = 1</script>");
  await expect(preview.locator("script, img")).toHaveCount(0);
  expect(await page.evaluate(() => (window as unknown as { hacked?: number }).hacked)).toBeUndefined();
  await keepScreenshot(page, testInfo, "documents-editor");

  await page.getByTitle("Save to project as PDF").click();
  await expect(page.getByRole("status")).toHaveText(`Saved to ${join(testing, `${name}.pdf`)}`);
  const pdfText = execFileSync("pdftotext", ["-layout", join(testing, `${name}.pdf`), "-"], { encoding: "utf8" });
  for (const part of [
    "Witnessed by Acme.",
    "<script>window.hacked = 1</script>",
    "Pump Station 4",
    "J-1042",
    "Page 1 of 1",
  ])
    expect(pdfText).toContain(part);
  expect(pdfText).toMatch(/TEST\s+·\s+Pump Station 4/);

  await page.getByTitle("Save to project as HTML").click();
  await expect(page.getByRole("status")).toHaveText(`Saved to ${join(testing, `${name}.html`)}`);
  expect(await readFile(join(testing, `${name}.html`), "utf8")).toBe(
    "<h1>FAT</h1>\n<p><strong>Witnessed</strong> by Acme. &lt;script&gt;window.hacked = 1&lt;/script&gt; " +
      "&lt;img src=x onerror=&quot;window.hacked = 2&quot;&gt;</p>",
  );

  // Back on the list, the one document is there, and opens with the saved text.
  await page.getByRole("button", { name: "All documents" }).click();
  await expect(page.getByText("1 in this project")).toBeVisible();
  await keepScreenshot(page, testInfo, "documents-list");
  await page.getByRole("button", { name: `${name}.md 05 Testing` }).click();
  await expect(page.getByLabel("Markdown")).toHaveValue(hostile);
});
