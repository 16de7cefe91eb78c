// First start: no workspace yet. The user picks one, creates a project folder in it,
// and finds it listed, open and in the sidebar, also after a reload.
import { mkdtemp, readdir, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { expect, test } from "../support/fixtures";
import { WINDOW, keepScreenshot, tagsReply } from "../support/screens";
import { storedSettings } from "../support/settings-file";

test.use({ viewport: WINDOW });

let workspaceDir = "";
test.beforeEach(async () => {
  workspaceDir = await mkdtemp(join(tmpdir(), "kirv-e2e-workspace-"));
});
test.afterEach(async () => {
  await rm(workspaceDir, { recursive: true, force: true });
});

test("a first start picks a workspace, creates a project folder in it and keeps it open", async ({
  page,
  devhost,
  modelServer,
}, testInfo) => {
  await modelServer.queue(tagsReply([]));
  await page.goto(devhost.url);
  const sidebar = page.getByRole("complementary", { name: "Sidebar" });
  await expect(sidebar.getByText("No project open")).toBeVisible();
  await sidebar.getByRole("link", { name: "Workspace" }).click();
  await expect(page).toHaveURL(/\/workspace$/);

  await expect(page.getByText("Not chosen yet.", { exact: false })).toBeVisible();
  await expect(page.getByText("Choose a folder above to see what is in it.")).toBeVisible();
  await expect(page.getByRole("button", { name: "New project" })).toBeDisabled();

  // A cancelled picker changes nothing.
  await devhost.queueDialogs([{ dialog: "folder", answer: null }]);
  await page.getByRole("button", { name: "Choose folder" }).click();
  await expect.poll(async () => (await devhost.record()).dialogs.length).toBe(1);
  await expect(page.getByRole("button", { name: "Choose folder" })).toBeEnabled();
  await expect(page.getByText("Not chosen yet.", { exact: false })).toBeVisible();

  await devhost.queueDialogs([{ dialog: "folder", answer: workspaceDir }]);
  await page.getByRole("button", { name: "Choose folder" }).click();
  await expect(page.getByTitle(workspaceDir, { exact: true })).toHaveText(workspaceDir);
  await expect(page.getByText("Nothing here yet. New project builds the folder structure for one.")).toBeVisible();
  await expect(page.getByText("0 projects")).toBeVisible();

  await page.getByRole("button", { name: "New project" }).click();
  const form = page.getByRole("form", { name: "New project" });
  await expect(form.getByLabel("Name")).toBeFocused();
  await expect(form.getByRole("button", { name: "Create" })).toBeDisabled();
  await form.getByLabel("Name").fill("  Pump Station 4 ");
  await form.getByLabel("Client").fill("Acme Water");
  await form.getByLabel("Job number").fill("J-1042");
  await keepScreenshot(page, testInfo, "workspace-new-project-form");
  await form.getByRole("button", { name: "Create" }).click();
  await expect(form).toBeHidden();

  // Listed, marked open, its files shown, and in the sidebar's recent projects.
  const expectOpen = async () => {
    await expect(page.getByText("1 project", { exact: true })).toBeVisible();
    const row = page.getByRole("listitem").filter({ hasText: "Pump Station 4" });
    await expect(row).toContainText("Acme Water · J-1042");
    await expect(row.getByText("Open", { exact: true })).toBeVisible();
    await expect(row.getByRole("button", { name: "Open", exact: true })).toHaveCount(0);
    await expect(page.getByRole("heading", { name: "In Pump Station 4" })).toBeVisible();
    await expect(sidebar.getByText("Recent projects")).toBeVisible();
    await expect(sidebar.getByRole("link", { name: "Pump Station 4" })).toHaveAttribute("aria-current", "true");
    await expect(sidebar.getByText("Filing into Pump Station 4")).toBeVisible();
    await expect(sidebar.getByRole("link", { name: /Workspace/ })).toContainText("1");
  };
  await expectOpen();

  const folder = join(workspaceDir, "Pump Station 4");
  const inside = (await readdir(folder, { withFileTypes: true })).filter((entry) => entry.isDirectory());
  const named = ["Specification", "Drawings", "Programs", "HMI", "Testing", "Commissioning", "Handover"];
  for (const name of named) {
    expect(
      inside.map((entry) => entry.name),
      name,
    ).toContainEqual(expect.stringMatching(new RegExp(`^\\d+ ${name}$`)));
  }
  await expect
    .poll(async () => {
      const settings = await storedSettings(devhost.appDataDir);
      return { workspaceDir: settings?.workspaceDir, lastProject: settings?.lastProject };
    })
    .toEqual({ workspaceDir, lastProject: folder });
  await keepScreenshot(page, testInfo, "workspace");

  await page.reload();
  await expect(page).toHaveURL(/\/workspace$/);
  await expect(page.getByTitle(workspaceDir, { exact: true })).toHaveText(workspaceDir);
  await expectOpen();
});
