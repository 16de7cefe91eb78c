// Importing a controller project: the file picked in the native dialog is read by
// the back end, listed on the home page, shown with its manifest, and deleted only
// when the user confirms.
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { expect, test } from "../support/fixtures";
import { WINDOW, keepScreenshot, tagsReply } from "../support/screens";

test.use({ viewport: WINDOW });

const here = dirname(fileURLToPath(import.meta.url));
// The fixtures sit beside the repository: ../shared/fixtures from its root.
const L5X = join(here, "..", "..", "..", "shared", "fixtures", "l5x", "ACDTestsWithAOI.L5X");

test("an imported L5X is listed, shows its manifest and is deleted only when confirmed", async ({
  page,
  devhost,
  modelServer,
}, testInfo) => {
  await modelServer.queue(tagsReply([{ name: "qwen2.5-coder:14b", size: 9_000_000_000 }]));
  await page.goto(devhost.url);
  await expect(page.getByText("Nothing imported yet.", { exact: false })).toBeVisible();

  // A long flow on a busy machine: its own budget, and the import is waited for as long as it runs.
  test.slow();
  await devhost.queueDialogs([{ dialog: "file", answer: L5X }]);
  await page.getByRole("button", { name: "Open program" }).click();
  await expect(page).toHaveURL(/\/project\?id=/, { timeout: 0 });
  const id = new URL(page.url()).searchParams.get("id")!;

  // The page shows what the back end stored.
  const stored = await page.evaluate((projectId) => window.__KIRV__!.invoke("get_project", { id: projectId }), id);
  const project = stored as {
    name: string;
    routineCount: number;
    tagCount: number;
    manifest: { routines: Array<{ name: string; language: string }>; tags: Array<{ name: string }> };
  };
  expect(project.name).toBe("ACDTests");
  await expect(page.getByRole("heading", { level: 1 })).toHaveText("ACDTests");
  await expect(page.getByText("ACDTestsWithAOI.L5X", { exact: false })).toBeVisible();
  const manifest = page.locator("section").filter({ has: page.getByRole("heading", { name: "Manifest preview" }) });
  const routines = manifest.getByText("Routines:").locator("..");
  for (const routine of ["MainRoutine", "STRoutine", "FBDRoutine", "SequentialFunctionChart"]) {
    await expect(routines).toContainText(routine);
  }
  for (const routine of project.manifest.routines) {
    await expect(routines).toContainText(`${routine.name} (${routine.language})`);
  }
  await expect(manifest.getByText("UDTs:").locator("..")).toHaveText("UDTs: UDT_Test");
  await expect(manifest.getByText("AOIs:").locator("..")).toHaveText("AOIs: AddOnInstruction");
  expect(project.manifest.tags.length).toBeGreaterThan(0);
  await expect(manifest.getByText("Tags:").locator("..")).toHaveText(
    `Tags: ${project.manifest.tags.map((tag) => tag.name).join(", ")}`,
  );
  await keepScreenshot(page, testInfo, "project");

  // Listed on the home page, also after a reload.
  await page.getByRole("link", { name: "Projects" }).click();
  await expect(page).toHaveURL(devhost.url);
  await page.reload();
  const row = page.getByRole("link", { name: /ACDTests/ });
  await expect(row).toContainText(`${project.routineCount} routines · ${project.tagCount} tags`);
  await expect(page.getByTestId("model-server-status")).toHaveText(
    `Running at ${modelServer.baseUrl} · 1 model installed`,
  );
  await keepScreenshot(page, testInfo, "home");

  // Delete, answered No: nothing changes.
  await row.click();
  await expect(page).toHaveURL(/\/project\?id=/);
  const question =
    'Delete "ACDTests" from KIRV? Its stored summary and manifest are removed. The file you imported is not touched.';
  await devhost.queueDialogs([{ dialog: "confirm", answer: false }]);
  await page.getByRole("button", { name: "Delete" }).click();
  await expect
    .poll(async () => (await devhost.record()).dialogs.filter((d) => d.dialog === "confirm"))
    .toEqual([{ dialog: "confirm", text: question, answer: false }]);
  await expect(page.getByRole("button", { name: "Delete" })).toBeEnabled();
  await page.reload();
  await expect(page.getByRole("heading", { level: 1 })).toHaveText("ACDTests");

  // Answered Yes: gone, back on the home page.
  await devhost.queueDialogs([{ dialog: "confirm", answer: true }]);
  await page.getByRole("button", { name: "Delete" }).click();
  await expect(page).toHaveURL(devhost.url);
  await expect(page.getByText("Nothing imported yet.", { exact: false })).toBeVisible();
  expect(await page.evaluate((projectId) => window.__KIRV__!.invoke("get_project", { id: projectId }), id)).toBeNull();

  // Its address now finds nothing.
  await page.goto(new URL(`project?id=${encodeURIComponent(id)}`, devhost.url).href);
  await expect(page.getByText("Project not found.")).toBeVisible();
  expect((await devhost.record()).messages).toEqual([]);
});
