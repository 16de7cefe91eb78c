// What a new user meets first: the back end's own reasons on the home and settings
// pages, a listed folder that has gone, the smallest window, a sidebar folded while
// the first load runs, field names that read as words, and the frame's head before
// the page's script has run.
import { mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import type { Page } from "@playwright/test";
import { expect, test } from "../support/fixtures";
import { WINDOW, keepScreenshot, tagsReply } from "../support/screens";
import { storedSettings } from "../support/settings-file";

const SMALLEST = { width: 960, height: 600 };
const here = dirname(fileURLToPath(import.meta.url));
const L5X = join(here, "..", "..", "..", "shared", "fixtures", "l5x", "ACDTestsWithAOI.L5X");

let scratch = "";
test.beforeEach(async () => {
  scratch = await mkdtemp(join(tmpdir(), "kirv-e2e-first-use-"));
});
test.afterEach(async () => {
  await rm(scratch, { recursive: true, force: true });
});

/** Calls a command the way the page does. */
const invoke = (page: Page, cmd: string, args: Record<string, unknown> = {}) =>
  page.evaluate(([name, values]) => window.__KIRV__!.invoke(name, values), [cmd, args] as const);

/** Project folders made by the back end in the test's workspace, which is stored in the settings. */
async function workspaceWith(page: Page, names: string[]): Promise<void> {
  await invoke(page, "set_workspace_dir", { dir: scratch });
  for (const name of names)
    await invoke(page, "create_project_folder", { parent: scratch, name, client: null, code: null });
}

test.describe("at the studio's size", () => {
  test.use({ viewport: WINDOW });

  test("a broken L5X and a switched-off update service are reported with the back end's own text", async ({
    page,
    devhost,
    modelServer,
  }) => {
    await modelServer.queue(tagsReply([]));
    const whole = await readFile(L5X, "utf8");
    const truncated = join(scratch, "Truncated.L5X");
    await writeFile(truncated, whole.slice(0, Math.floor(whole.length / 2)));
    await page.goto(devhost.url);
    await expect(page.getByText("Nothing imported yet.", { exact: false })).toBeVisible();

    // What the parser answers for this file, asked directly.
    await devhost.queueDialogs([{ dialog: "file", answer: truncated }]);
    const reason = await page.evaluate(() =>
      window.__KIRV__!.invoke("pick_and_parse_project").then(
        () => "imported",
        (rejection: unknown) => rejection,
      ),
    );
    expect(typeof reason).toBe("string");
    expect(reason).not.toBe("");

    await devhost.queueDialogs([{ dialog: "file", answer: truncated }]);
    await page.getByRole("button", { name: "Open program" }).click();
    await expect(page.getByText(reason as string, { exact: true })).toBeVisible();
    await expect(page.getByText("import failed")).toHaveCount(0);
    await expect(page.getByRole("button", { name: "Open program" })).toBeEnabled();

    await page.getByRole("link", { name: "Settings" }).click();
    await page.getByRole("button", { name: "Check now" }).click();
    await expect(page.getByRole("status")).toHaveText(
      "Could not check: Updating is turned off in this build: it carries no key to check updates with.",
    );
  });

  test("opening a listed folder that has gone says so, keeps the open folder and reads the list again", async ({
    page,
    devhost,
    modelServer,
  }) => {
    await modelServer.queue(tagsReply([]));
    await page.goto(devhost.url);
    await workspaceWith(page, ["Line 4", "Press", "Mixer"]);
    await page.goto(new URL("workspace", devhost.url).href);
    const main = page.getByRole("main");
    const row = (name: string) => main.getByRole("listitem").filter({ hasText: name });
    await expect(main.getByText("3 projects", { exact: true })).toBeVisible();
    await row("Line 4").getByRole("button", { name: "Open", exact: true }).click();
    await expect(page.getByRole("heading", { name: "In Line 4" })).toBeVisible();

    // Moved away, then left without its marker.
    for (const [name, gone, left] of [
      ["Press", "Press", "2 projects"],
      ["Mixer", join("Mixer", "kirv-project.json"), "1 project"],
    ] as const) {
      const path = join(scratch, name);
      await rm(join(scratch, gone), { recursive: true });
      await row(name).getByRole("button", { name: "Open", exact: true }).click();
      await expect(page.getByRole("alert")).toHaveText(
        `${name} cannot be opened: ${path} was moved or deleted, or has no kirv-project.json any more.`,
      );
      await expect(main.getByText(left, { exact: true })).toBeVisible();
      await expect(row(name)).toHaveCount(0);
      await expect(page.getByRole("heading", { name: "In Line 4" })).toBeVisible();
      await expect(page.getByRole("complementary", { name: "Sidebar" })).toContainText("Filing into Line 4");
    }
    expect((await storedSettings(devhost.appDataDir))?.lastProject).toBe(join(scratch, "Line 4"));
  });

  test("a sidebar folded while the first load runs stays folded, on screen and in the settings", async ({
    page,
    devhost,
    modelServer,
  }) => {
    await modelServer.queue(tagsReply([]));
    await page.goto(devhost.url);
    await workspaceWith(page, ["Line 4"]);

    // The first load's folder listing is held until the user has folded the sidebar.
    let release = () => {};
    const held = new Promise<void>((resolve) => (release = resolve));
    await page.route("**/__kirv/invoke", async (route) => {
      if (route.request().postData()?.includes("list_project_folders")) await held;
      await route.continue();
    });
    await page.reload();
    const sidebar = page.getByRole("complementary", { name: "Sidebar" });
    await sidebar.getByRole("button", { name: "Collapse sidebar" }).click();
    await expect(sidebar.getByRole("button", { name: "Expand sidebar" })).toBeVisible();
    release();

    await expect.poll(async () => (await storedSettings(devhost.appDataDir))?.sidebarCollapsed).toBe(true);
    await expect(page.getByRole("link", { name: "Workspace" })).toBeVisible();
    await page.getByRole("link", { name: "Workspace" }).click();
    await expect(page.getByRole("main").getByText("1 project", { exact: true })).toBeVisible();
    await expect(sidebar.getByRole("button", { name: "Expand sidebar" })).toBeVisible();
    await expect(sidebar.getByRole("button", { name: "Collapse sidebar" })).toHaveCount(0);
  });

  test("the frame's head shows before the page's script runs, and every face falls back to a sans face", async ({
    page,
    devhost,
    modelServer,
  }) => {
    await modelServer.queue(tagsReply([]));
    await page.route(/\.js(\?|$)/, (route) => route.abort());
    await page.goto(devhost.url);
    const mark = page.getByRole("img", { name: "KIRV" });
    await expect(mark).toBeVisible();
    expect(await mark.evaluate((image: HTMLImageElement) => image.naturalWidth)).toBeGreaterThan(0);

    await page.unroute(/\.js(\?|$)/);
    await page.reload();
    await expect(page.getByRole("heading", { level: 1 })).toHaveText("kirV Studio");
    const faces = await page.evaluate(() => {
      const root = getComputedStyle(document.documentElement);
      return ["--font-sans", "--font-display", "--font-mono"].map((name) => root.getPropertyValue(name).trim());
    });
    for (const face of faces) expect(face).toMatch(/(sans-serif|monospace)$/);
  });
});

test.describe("at the smallest window", () => {
  test.use({ viewport: SMALLEST });

  test("the sidebar keeps its foot in view and the new project form names its fields as words", async ({
    page,
    devhost,
    modelServer,
  }, testInfo) => {
    await modelServer.queue(tagsReply([]));
    await page.goto(devhost.url);
    await workspaceWith(page, ["A1", "A2", "A3", "A4", "A5", "A6", "A7"]);
    await page.goto(new URL("workspace", devhost.url).href);
    const main = page.getByRole("main");
    await main
      .getByRole("listitem")
      .filter({ hasText: "A7" })
      .getByRole("button", { name: "Open", exact: true })
      .click();
    const sidebar = page.getByRole("complementary", { name: "Sidebar" });
    await expect(sidebar.getByText("All 7 projects")).toBeVisible();
    await expect(sidebar.getByRole("link", { name: "Settings" })).toBeInViewport();
    await expect(sidebar.getByText("Filing into A7")).toBeInViewport();
    await expect(sidebar.getByRole("link", { name: "Workspace 7" })).toBeVisible();

    // Only the middle scrolls: the last tool comes into view, the foot stays where it was.
    const nav = sidebar.getByRole("navigation", { name: "Main" });
    expect(await nav.evaluate((element) => element.scrollHeight > element.clientHeight)).toBe(true);
    const footBefore = await sidebar.getByText("Filing into A7").boundingBox();
    await nav.getByRole("link", { name: "Documents" }).scrollIntoViewIfNeeded();
    await expect(nav.getByRole("link", { name: "Documents" })).toBeInViewport();
    expect(await sidebar.getByText("Filing into A7").boundingBox()).toEqual(footBefore);

    await main.getByRole("button", { name: "New project" }).click();
    const form = page.getByRole("form", { name: "New project" });
    for (const name of ["Name", "Client optional", "Job number optional"])
      await expect(form.getByRole("textbox", { name, exact: true })).toBeVisible();
    await keepScreenshot(page, testInfo, "smallest-window");
  });
});
