// The settings page: the default model is chosen from what the model server has
// installed, and storing it leaves every other setting as it was.
import { expect, test } from "../support/fixtures";
import { WINDOW, keepScreenshot, tagsReply } from "../support/screens";
import { storedSettings } from "../support/settings-file";

test.use({ viewport: WINDOW });

test("the default model chosen on the settings page survives a reload and touches no other setting", async ({
  page,
  devhost,
  modelServer,
}, testInfo) => {
  await modelServer.queue(
    tagsReply([
      { name: "qwen2.5-coder:14b", size: 7_365_960_935 },
      { name: "llama3.2:3b", size: 2_147_483_648 },
    ]),
  );
  await page.goto(devhost.url);

  // Settings the user made elsewhere.
  const before = await page.evaluate(async () => {
    const bridge = window.__KIRV__!;
    const current = (await bridge.invoke("settings_load")) as Record<string, unknown>;
    const changed = {
      ...current,
      workspaceDir: "/srv/jobs",
      lastProject: "/srv/jobs/Pump Station 4",
      checkForUpdates: !current.checkForUpdates,
    };
    await bridge.invoke("settings_save", { settings: changed });
    return (await bridge.invoke("settings_load")) as Record<string, unknown>;
  });
  expect(before.defaultModel).toBeNull();

  await page.getByRole("complementary", { name: "Sidebar" }).getByRole("link", { name: "Settings" }).click();
  await expect(page).toHaveURL(/\/settings$/);
  const select = page.getByRole("combobox", { name: "Default model" });
  await expect(select.locator("option")).toHaveText(["qwen2.5-coder:14b · 6.9 GB", "llama3.2:3b · 2.0 GB"]);
  await keepScreenshot(page, testInfo, "settings");

  await select.selectOption("llama3.2:3b");
  await expect(page.getByRole("status")).toHaveText("Saved.");
  await expect(select).toHaveValue("llama3.2:3b");

  const onDisk = () => storedSettings(devhost.appDataDir);
  expect(await onDisk()).toEqual({ ...before, defaultModel: "llama3.2:3b" });

  await page.reload();
  await expect(page.getByRole("combobox", { name: "Default model" })).toHaveValue("llama3.2:3b");
  expect(await page.evaluate(() => window.__KIRV__!.invoke("settings_load"))).toEqual({
    ...before,
    defaultModel: "llama3.2:3b",
  });
  expect(await onDisk()).toEqual({ ...before, defaultModel: "llama3.2:3b" });
});
