// Screens drawn through the HMI assistant against the scripted model server: the
// tag-table layout, a vague request asked about, a good reply, prose around JSON
// carrying hostile markup, and a junk reply; the dock's Undo takes back only its own change.
import type { Page } from "@playwright/test";
import { workedExamples } from "@kirv/ladder";
import { expect, test } from "../support/fixtures";
import { fromMenu } from "../support/hmiDesigner";
import { expectNothingRan, openPanelFile } from "../support/hostileHmi";
import { WINDOW, keepScreenshot, tagsReply } from "../support/screens";

test.use({ viewport: WINDOW });

const sealIn = workedExamples.find((e) => e.key === "motor-seal-in")!.program;
const EVIL_SVG =
  '<svg xmlns="http://www.w3.org/2000/svg" onload="window.__pwned=2"><script>window.__pwned=3</script><rect width="9" height="9"/></svg>';

const good = {
  notes: "Assumed one motor.",
  widgets: [
    { kind: "lamp", name: "Motor lamp", x: 20, y: 100, w: 40, h: 40, value: { plc: "motor" } },
    {
      kind: "button",
      name: "Start",
      text: "Start",
      x: 100,
      y: 100,
      w: 100,
      h: 40,
      onPress: [{ kind: "setTag", tag: "Start_PB", value: { const: 1 } }],
      onRelease: [{ kind: "setTag", tag: "Start_PB", value: { const: 0 } }],
    },
  ],
};
const hostile = {
  widgets: [
    { kind: "text", name: "Note", text: "<img src=x onerror=window.__pwned=1>", x: 20, y: 300, w: 300, h: 20 },
    {
      kind: "rect",
      name: "Badge",
      x: 20,
      y: 340,
      w: 40,
      h: 40,
      config: { svg: EVIL_SVG },
      image: { kind: "raster", src: "https://example.com/x.png" },
    },
  ],
};

const objectsOnOverview = (page: Page) =>
  page.getByRole("complementary", { name: "Project" }).getByRole("button", { name: /^Overview · / });

test("the assistant lays screens out, repairs what the model sends and undoes only its own change", async ({
  page,
  browser,
  devhost,
  modelServer,
}, testInfo) => {
  test.setTimeout(180_000);
  await modelServer.queue(tagsReply([]));
  const outside: string[] = [];
  page.on("request", (r) => {
    if (r.url().includes("example.com")) outside.push(r.url());
  });
  await page.goto(new URL("hmi", devhost.url).href);
  await page.evaluate(
    (doc) => window.__KIRV__!.invoke("ladder_save", { projectId: null, name: "Seal-in", doc }),
    JSON.stringify(sealIn),
  );
  await page.getByRole("button", { name: /^7" panel/ }).click();
  // Assist starts closed; the toolbar's button opens it.
  await page.getByRole("toolbar", { name: "Designer tools" }).getByRole("button", { name: "Assist" }).click();
  const dock = page.getByRole("region", { name: "KIRV AI, build a screen" });
  await expect(dock).toBeVisible();
  const replies = dock.getByTestId("assistant-reply");

  // No model: every tag of the program as a control.
  // The menu's button sits in an inline wrapper that the pointer hit test reports instead of it.
  await dock.getByRole("button", { name: "Bring something in" }).dispatchEvent("click");
  await dock.getByRole("menuitem", { name: /Lay it out from the tag table/ }).click();
  await expect(replies.last()).toContainText("10 objects drawn straight from the tag table.");
  await expect(objectsOnOverview(page)).toHaveText("Overview · 10");

  // A vague request is asked about first; the answer goes to the model with it.
  await modelServer.queue({ path: "/api/chat", chat: [JSON.stringify(good)] });
  await dock.getByRole("radio", { name: "Replace screen" }).click();
  await dock.getByRole("textbox").fill("make a screen");
  await dock.getByRole("textbox").press("Enter");
  await dock.getByTestId("question").getByRole("button", { name: "A tank and its pump" }).click();
  await expect(replies.last()).toContainText("2 objects drawn. Assumed one motor. Run it before you hand it over.");
  await expect(replies.last()).toContainText("Motor lamp: motor matched the tag Motor.");
  await expect(objectsOnOverview(page)).toHaveText("Overview · 2");
  await expect(dock.getByRole("radio", { name: "Add to screen" })).toHaveAttribute("aria-checked", "true");
  const chat = (await modelServer.requests()).filter((r) => r.path === "/api/chat");
  const sent = JSON.stringify(chat.at(-1)?.body);
  expect(sent).toContain("make a screen. A tank and its pump");
  expect(sent).toContain("You lay out operator screens for an industrial HMI.");
  await keepScreenshot(page, testInfo, "hmi-assistant-drawn");

  // An edit of the engineer's own after the run takes the dock's Undo away until the run is newest again.
  await page.getByRole("complementary", { name: "Tools" }).getByRole("button", { name: "Lamp", exact: true }).click();
  await expect(objectsOnOverview(page)).toHaveText("Overview · 3");
  await expect(dock.getByRole("button", { name: "Undo" })).toHaveCount(0);
  await fromMenu(page, "Edit", "Undo");
  await expect(objectsOnOverview(page)).toHaveText("Overview · 2");
  await dock.getByRole("button", { name: "Undo" }).click();
  await expect(objectsOnOverview(page)).toHaveText("Overview · 10");
  await expect(replies.filter({ hasText: "2 objects drawn." })).toContainText("(undone)");

  // Prose around the JSON is read; the markup it carries runs nothing and loads nothing.
  await modelServer.queue({
    path: "/api/chat",
    chat: ["Sure, here is the screen.\n```json\n", JSON.stringify(hostile), "\n```\nHope it helps."],
  });
  await dock.getByRole("textbox").fill("A note and a badge across the bottom of the overview");
  await dock.getByRole("textbox").press("Enter");
  await expect(replies.last()).toContainText("2 objects added.");
  await expect(objectsOnOverview(page)).toHaveText("Overview · 12");
  await page.getByRole("toolbar", { name: "Designer tools" }).getByRole("button", { name: "Run", exact: true }).click();
  // The running screen draws both objects before anything is checked.
  for (const name of ["Note", "Badge"])
    await expect(page.getByTestId("hmi-glass").locator(`[data-widget-id][aria-label="${name}"]`)).toBeVisible();
  await expectNothingRan(page);
  expect(outside).toEqual([]);
  await page
    .getByRole("toolbar", { name: "Designer tools" })
    .getByRole("button", { name: "Stop", exact: true })
    .first()
    .click();

  // Exported and opened from file://, the panel runs nothing of it either.
  const downloading = page.waitForEvent("download");
  await fromMenu(page, "File", "Export as a running panel…");
  const file = testInfo.outputPath("assistant-panel.html");
  await (await downloading).saveAs(file);
  const { panel, url, requests, problems, close } = await openPanelFile(browser, file);
  await expect(panel.getByText("<img src=x onerror=window.__pwned=1>")).toBeVisible();
  await expectNothingRan(panel);
  expect(requests.filter((r) => !r.startsWith("data:"))).toEqual([url]);
  expect(problems).toEqual([]);
  await close();

  // A reply with no JSON in it leaves the screen as it was and says why.
  await modelServer.queue({ path: "/api/chat", chat: ["I am sorry, I cannot draw screens."] });
  await dock.getByRole("textbox").fill("A conveyor with start and stop buttons and a running lamp");
  await dock.getByRole("textbox").press("Enter");
  await expect(replies.last()).toContainText("The model did not return a screen.");
  await expect(replies.last()).toContainText("0 objects added.");
  await expect(objectsOnOverview(page)).toHaveText("Overview · 12");
  await keepScreenshot(page, testInfo, "hmi-assistant-junk");
});
