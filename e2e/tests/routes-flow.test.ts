// Every address opens its page directly and again after a reload; the sidebar's
// folded state is kept across reloads.
import { expect, test } from "../support/fixtures";
import { WINDOW, keepScreenshot, tagsReply } from "../support/screens";
import { storedSettings } from "../support/settings-file";

test.use({ viewport: WINDOW });

test("tool and unknown addresses open directly, and a folded sidebar stays folded", async ({
  page,
  devhost,
  modelServer,
}, testInfo) => {
  await modelServer.queue(tagsReply([]));
  const sidebar = page.getByRole("complementary", { name: "Sidebar" });
  // The fold is stored without the page waiting for it: a reload waits for the file.
  const storedFold = async () => (await storedSettings(devhost.appDataDir))?.sidebarCollapsed;

  await page.goto(new URL("documents", devhost.url).href);
  await expect(page.getByRole("heading", { level: 1 })).toHaveText("Documents");
  await expect(sidebar.getByRole("link", { name: "Documents" })).toHaveAttribute("aria-current", "page");
  await keepScreenshot(page, testInfo, "tool-page");

  // The query survives a reload.
  await page.goto(new URL("chat?project=abc", devhost.url).href);
  await page.reload();
  await expect(page).toHaveURL(/\/chat\?project=abc$/);
  await expect(page.getByRole("heading", { level: 1 })).toHaveText("Chat");

  await page.goto(new URL("no-such-page", devhost.url).href);
  await expect(page.getByRole("heading", { level: 1 })).toHaveText("404");
  await expect(page.getByText("This page could not be found.")).toBeVisible();
  await expect(sidebar).toBeVisible();
  await keepScreenshot(page, testInfo, "not-found");

  await page.goto(new URL("settings", devhost.url).href);
  await sidebar.getByRole("button", { name: "Collapse sidebar" }).click();
  await expect(sidebar.getByRole("button", { name: "Expand sidebar" })).toBeVisible();
  await expect.poll(storedFold).toBe(true);
  await page.reload();
  await expect(sidebar.getByRole("button", { name: "Expand sidebar" })).toBeVisible();
  await expect(sidebar.getByRole("link", { name: "Settings" })).toHaveAttribute("aria-current", "page");
  await keepScreenshot(page, testInfo, "settings-rail");
  await sidebar.getByRole("button", { name: "Expand sidebar" }).click();
  await expect.poll(storedFold).toBe(false);
  await page.reload();
  await expect(sidebar.getByRole("button", { name: "Collapse sidebar" })).toBeVisible();
});
