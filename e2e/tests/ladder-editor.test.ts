// The ladder editor against the real back end: building a rung from the keyboard,
// undo and redo, autosave of every stored field, no lost edit on a switch of
// program, and the back end's reason when it refuses a save.
import { openTagTable } from "../support/ladderPage";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import type { Page } from "@playwright/test";
import { expect, test } from "../support/fixtures";
import { WINDOW, keepScreenshot } from "../support/screens";

test.use({ viewport: WINDOW });
// Each test starts its own host and waits out real autosave delays.
test.slow();

const here = dirname(fileURLToPath(import.meta.url));
const L5X = join(here, "..", "..", "..", "shared", "fixtures", "l5x", "ACDTestsWithAOI.L5X");

interface StoredDoc {
  name: string;
  scanMs: number;
  tags: Array<{ name: string; address?: string; comment?: string }>;
  rungs: Array<{ logic?: unknown; outputs: Array<{ type: string; tag: string }> }>;
}

async function stored(page: Page, projectId: string | null = null): Promise<StoredDoc | null> {
  const record = (await page.evaluate(
    (id) => window.__KIRV__!.invoke("ladder_load", { projectId: id }),
    projectId,
  )) as {
    doc: string;
  } | null;
  if (!record) return null;
  // Each rung is stored once, in its routine; `rungs` is the entry routine's.
  const doc = JSON.parse(record.doc) as StoredDoc & { routines?: Array<{ rungs: StoredDoc["rungs"] }> };
  return { ...doc, rungs: doc.rungs ?? doc.routines?.[0]?.rungs ?? [] };
}

async function seed(page: Page, doc: object, projectId: string | null = null) {
  await page.evaluate(
    ([id, text]) => window.__KIRV__!.invoke("ladder_save", { projectId: id, name: "Seeded", doc: text }),
    [projectId, JSON.stringify(doc)] as const,
  );
}

/** The condition side as text: series "a b", branches "[a | b]". */
function shape(node: unknown): string {
  const n = node as { kind: string; tag?: string; children?: unknown[] };
  if (n.kind === "el") return n.tag ?? "";
  if (n.kind === "parallel") return `[${(n.children ?? []).map(shape).join(" | ")}]`;
  return (n.children ?? []).map(shape).join(" ");
}

async function name(page: Page, tag: string) {
  await page.keyboard.press("Enter");
  const field = page.getByRole("dialog", { name: "Instruction editor" }).getByLabel(/Tag|Routine/);
  await expect(field).toBeFocused();
  await page.keyboard.type(tag);
  await page.keyboard.press("Enter");
  await expect(page.getByRole("dialog", { name: "Instruction editor" })).toHaveCount(0);
}

const pill = (page: Page) => page.getByTestId("save-state");

test("a seal-in rung built from the keyboard is undone, redone, saved by itself and there after a reload", async ({
  page,
  devhost,
}, testInfo) => {
  await page.goto(`${devhost.url}ladder`);
  await expect(page.getByLabel("Program for")).toHaveValue("scratch");
  await expect(pill(page)).toHaveText("Saved");

  await page.keyboard.press("a");
  await name(page, "Start");
  await page.keyboard.press("b");
  await expect(page.getByText("Branch added. The next instruction you place goes into it.")).toBeVisible();
  await page.keyboard.press("a");
  await name(page, "Motor");
  await page.keyboard.press("Escape");
  await page.keyboard.press("s");
  await name(page, "Stop");
  await page.keyboard.press("d");
  await name(page, "Motor");

  const network = page.getByRole("region", { name: "Network 1" });
  await expect(network.getByRole("group", { name: "Branch" }).getByRole("button", { name: "XIC Motor" })).toBeVisible();
  await expect(network.getByRole("button", { name: "XIO Stop" })).toBeVisible();
  await expect(pill(page)).toHaveText("Unsaved");

  // Each letter typed into the instruction editor was one edit.
  await page.keyboard.press("Control+z");
  await expect(network.getByRole("button", { name: "OTE Moto", exact: true })).toBeVisible();
  await page.keyboard.press("Control+Shift+Z");
  await expect(network.getByRole("button", { name: "OTE Motor" })).toBeVisible();

  await expect(pill(page)).toHaveText("Saved");
  const doc = await stored(page);
  expect(shape(doc!.rungs[0]!.logic)).toBe("[Start | Motor] Stop");
  expect(doc!.rungs[0]!.outputs).toMatchObject([{ type: "OTE", tag: "Motor" }]);

  await keepScreenshot(page, testInfo, "ladder-editor-1280x800");
  await page.setViewportSize({ width: 960, height: 600 });
  await keepScreenshot(page, testInfo, "ladder-editor-960x600");

  await page.reload();
  await expect(page.getByRole("region", { name: "Network 1" }).getByRole("button", { name: "XIO Stop" })).toBeVisible();
  await expect(pill(page)).toHaveText("Saved");
});

test("changing only a tag's address is saved, and the pill never says Saved before it is", async ({
  page,
  devhost,
}) => {
  await page.goto(devhost.url);
  await seed(page, {
    name: "Seeded",
    scanMs: 100,
    tags: [{ name: "Start", type: "BOOL", value: 0, isInput: true, address: "I0.0" }],
    rungs: [{ id: "r1", branches: [[{ id: "e1", type: "XIC", tag: "Start" }]], outputs: [] }],
  });
  await page.goto(`${devhost.url}ladder`);
  await openTagTable(page);
  const address = page.getByLabel("Address of Start");
  await expect(address).toHaveValue("I0.0");
  await address.fill("I0.5");
  await address.press("Enter");
  await expect(pill(page)).toHaveText("Unsaved");
  await expect(pill(page)).toHaveText("Saved");
  expect((await stored(page))!.tags[0]!.address).toBe("I0.5");

  await page.getByLabel("Scan rate").selectOption("250");
  await expect(pill(page)).toHaveText("Unsaved");
  await expect(pill(page)).toHaveText("Saved");
  expect((await stored(page))!.scanMs).toBe(250);
});

test("switching the program right after an edit keeps the edit", async ({ page, devhost }) => {
  await page.goto(devhost.url);
  await devhost.queueDialogs([{ dialog: "file", answer: L5X }]);
  const project = (await page.evaluate(() => window.__KIRV__!.invoke("pick_and_parse_project"))) as { id: string };

  await page.goto(`${devhost.url}ladder`);
  await expect(pill(page)).toHaveText("Saved");
  await page.keyboard.press("a");
  await expect(page.getByRole("button", { name: "XIC no tag" })).toBeVisible();
  await page.getByLabel("Program for").selectOption(project.id);
  await expect(page.getByRole("button", { name: "XIC no tag" })).toHaveCount(0);

  await expect.poll(async () => (await stored(page))?.rungs[0]?.logic ?? null).not.toBeNull();
  expect(shape((await stored(page))!.rungs[0]!.logic)).toBe("");
  const kinds = JSON.stringify((await stored(page))!.rungs[0]!.logic);
  expect(kinds).toContain('"type":"XIC"');
});

test("a save the back end refuses shows its reason and stays Unsaved", async ({ page, devhost }) => {
  await page.goto(devhost.url);
  // Just under the back end's limit; one more instruction takes it over.
  await seed(page, {
    name: "Seeded",
    scanMs: 100,
    tags: [{ name: "Big", type: "BOOL", value: 0, comment: "x".repeat(3_999_800) }],
    rungs: [{ id: "r1", branches: [[]], outputs: [] }],
  });
  await page.goto(`${devhost.url}ladder`);
  await expect(pill(page)).toHaveText("Saved");
  await page.keyboard.press("a");
  await page.keyboard.press("a");
  await expect(page.getByRole("alert")).toHaveText("Could not save: that program is too large to store");
  await expect(pill(page)).toHaveText("Unsaved");
});

test("the frame's view modes and dock on the ladder page: F and Escape, the top layer first, closed panels kept", async ({
  page,
  devhost,
}) => {
  await page.goto(`${devhost.url}ladder`);
  await expect(pill(page)).toHaveText("Saved");
  const focusButton = page.getByRole("button", { name: "Focus mode" });
  await expect(focusButton).toBeVisible();

  // Typing F into a field is typing, not a view change.
  await page.getByLabel("Project name").fill("Line");
  await page.getByLabel("Project name").press("f");
  await expect(page.getByLabel("Project name")).toHaveValue("Linef");
  await expect(focusButton).toBeVisible();

  await page.getByRole("region", { name: "Network 1" }).getByRole("button", { name: "Insert point 1" }).click();
  await page.keyboard.press("f");
  await expect(page.getByRole("button", { name: /Full screen|Leave focus mode/ })).toBeVisible();

  // An open menu takes Escape: the menu closes, the view mode stays.
  await page.getByRole("button", { name: "File" }).click();
  await expect(page.getByRole("menu", { name: "File" })).toBeVisible();
  await page.keyboard.press("Escape");
  await expect(page.getByRole("menu", { name: "File" })).toHaveCount(0);
  await expect(page.getByRole("button", { name: /Full screen|Leave focus mode/ })).toBeVisible();
  await page.keyboard.press("Escape");
  await expect(focusButton).toBeVisible();

  await page.getByRole("button", { name: "Close Messages", exact: true }).click();
  await expect(page.getByRole("region", { name: "Messages" })).toHaveCount(0);
  await page.reload();
  await expect(pill(page)).toHaveText("Saved");
  await expect(page.getByRole("region", { name: "Messages" })).toHaveCount(0);
  await page.getByRole("button", { name: "Reset layout" }).click();
  await expect(page.getByRole("region", { name: "Messages" })).toBeVisible();
});

test("a runtime fault met on 500 scans is one row of the Messages counted ×500", async ({ page, devhost }) => {
  await page.clock.install();
  await page.goto(`${devhost.url}ladder`);
  await seed(page, {
    name: "Faulty",
    scanMs: 20,
    tags: [{ name: "On", type: "BOOL", value: 1, isInput: true, address: "I0.0" }],
    rungs: [
      {
        id: "r1",
        branches: [[{ id: "e1", type: "XIC", tag: "On" }]],
        outputs: [{ id: "o1", type: "JSR", tag: "Missing" }],
      },
    ],
  });
  await page.reload();
  await openTagTable(page);
  await expect(page.getByLabel("Address of On")).toHaveValue("I0.0");
  await page.clock.pauseAt(new Date(Date.now() + 60_000));
  await page.getByRole("button", { name: "Simulate" }).click();
  // The run starts once the going-online sequence is done.
  await page.clock.runFor(2900);
  await expect(page.getByTestId("sim-status")).toHaveText("RUN");
  await page.clock.runFor(500 * 20);
  await page.getByRole("button", { name: "Stop" }).first().click();
  const rows = page.getByRole("list", { name: "Messages" }).getByRole("listitem");
  const fault = rows.filter({ hasText: 'JSR refers to "Missing", which is not a routine.' });
  await expect(fault).toHaveCount(1);
  await expect(fault.getByTestId("log-count")).toHaveText("×500");
});
