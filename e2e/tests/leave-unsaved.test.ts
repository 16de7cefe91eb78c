// Leaving a tool with unsaved work, against the real back end: a sidebar link asks
// the page's own question (Stay keeps the work on screen, Leave goes), a reload asks
// the window's; the ladder editor's last save reaches the back end as the page
// unloads, and a program above 2 MB saves.
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Page } from "@playwright/test";
import { openDesignerOnSealIn } from "../support/hmiDesigner";
import { expect, test } from "../support/fixtures";
import { WINDOW, tagsReply } from "../support/screens";

test.use({ viewport: WINDOW });
test.slow();

let workspaceDir = "";
test.beforeEach(async () => {
  workspaceDir = await mkdtemp(join(tmpdir(), "kirv-e2e-leave-"));
});
test.afterEach(async () => {
  await rm(workspaceDir, { recursive: true, force: true });
});

interface Tool {
  name: string;
  /** Opens the tool and leaves unsaved work in it; answers the field that shows the work. */
  open: (page: Page, url: string) => Promise<{ field: string; value: string }>;
}

const saveLadder = (page: Page, doc: object) =>
  page.evaluate(
    (text) => window.__KIRV__!.invoke("ladder_save", { projectId: null, name: "Seeded", doc: text }),
    JSON.stringify(doc),
  );

const tools: Tool[] = [
  {
    name: "ladder",
    open: async (page, url) => {
      await page.goto(url);
      // Just under the back end's limit, so no save can take the edit away before the move.
      await saveLadder(page, {
        name: "Seeded",
        scanMs: 100,
        tags: [{ name: "Big", type: "BOOL", value: 0, comment: "x".repeat(3_999_800) }],
        rungs: [{ id: "r1", branches: [[]], outputs: [] }],
      });
      await page.goto(new URL("/ladder", url).href);
      await expect(page.getByTestId("save-state")).toHaveText("Saved");
      await page.getByLabel("Project name").fill("Seeded and renamed");
      await expect(page.getByRole("alert")).toContainText("Could not save");
      return { field: "Project name", value: "Seeded and renamed" };
    },
  },
  {
    name: "HMI",
    open: async (page, url) => {
      await openDesignerOnSealIn(page, url);
      await page.getByTestId("hmi-designer").getByRole("textbox", { name: "Application name" }).fill("Renamed panel");
      return { field: "Application name", value: "Renamed panel" };
    },
  },
  {
    name: "CAD",
    open: async (page, url) => {
      await page.goto(new URL("/cad", url).href);
      await expect(page).toHaveURL(/\/cad\?id=/);
      await page.getByLabel("Sheet name").fill("Renamed sheet");
      return { field: "Sheet name", value: "Renamed sheet" };
    },
  },
  {
    name: "documents",
    open: async (page, url) => {
      await page.goto(url);
      await page.evaluate(async (parent) => {
        const kirv = window.__KIRV__!;
        const folder = (await kirv.invoke("create_project_folder", {
          parent,
          name: "Pump Station 4",
          client: "Acme Water",
          code: "J-1042",
        })) as { path: string };
        await kirv.invoke("set_workspace_dir", { dir: parent });
        await kirv.invoke("set_last_project", { project: folder.path });
      }, workspaceDir);
      await page.goto(new URL("/documents", url).href);
      await page.getByRole("button", { name: /^FAT · Factory Acceptance Test Protocol/ }).click();
      await expect(page.getByLabel("Title")).toHaveValue("J-1042-FAT-01 Factory Acceptance Test Protocol");
      await page.getByLabel("Title").fill("Renamed protocol");
      return { field: "Title", value: "Renamed protocol" };
    },
  },
];

for (const tool of tools) {
  test(`${tool.name}: a sidebar link with unsaved work asks; Stay keeps the work and Leave goes`, async ({
    page,
    devhost,
    modelServer,
  }) => {
    await modelServer.queue(tagsReply([]));
    const { field, value } = await tool.open(page, devhost.url);
    const before = page.url();
    const chat = page.getByRole("navigation").getByRole("link", { name: "Chat" });
    await chat.click();
    const question = page.getByRole("alertdialog");
    await expect(question).toContainText("has unsaved changes. Leave and lose them?");
    await question.getByRole("button", { name: "Stay" }).click();
    await expect(question).toHaveCount(0);
    expect(page.url()).toBe(before);
    await expect(page.getByLabel(field).first()).toHaveValue(value);

    await chat.click();
    await page.getByRole("alertdialog").getByRole("button", { name: "Leave without saving" }).click();
    await expect(page).toHaveURL(/\/chat$/);
  });

  test(`${tool.name}: a reload with unsaved work asks the window's question`, async ({
    page,
    devhost,
    modelServer,
  }) => {
    await modelServer.queue(tagsReply([]));
    await tool.open(page, devhost.url);
    const asked = new Promise<string>((resolve) =>
      page.once("dialog", (dialog) => {
        resolve(dialog.type());
        void dialog.accept();
      }),
    );
    await page.reload();
    expect(await asked).toBe("beforeunload");
  });
}

async function storedDoc(page: Page): Promise<{ name: string; text: string }> {
  const record = (await page.evaluate(() => window.__KIRV__!.invoke("ladder_load", { projectId: null }))) as {
    name: string;
    doc: string;
  };
  return { name: record.name, text: record.doc };
}

test("ladder: an edit reloaded away within the autosave moment still reaches the back end", async ({
  page,
  devhost,
}) => {
  await page.goto(devhost.url);
  await saveLadder(page, { name: "Seeded", scanMs: 100, tags: [], rungs: [{ id: "r1", branches: [[]], outputs: [] }] });
  await page.goto(new URL("/ladder", devhost.url).href);
  await expect(page.getByTestId("save-state")).toHaveText("Saved");
  page.on("dialog", (dialog) => void dialog.accept());
  await page.getByLabel("Project name").fill("Flushed on the way out");
  await page.reload();
  await expect.poll(async () => (await storedDoc(page)).name).toBe("Flushed on the way out");
  await page.reload();
  await expect(page.getByLabel("Project name")).toHaveValue("Flushed on the way out");
});

test("ladder: a program of 10,000 networks above 2 MB saves, each network stored once", async ({ page, devhost }) => {
  const rungs = Array.from({ length: 10_000 }, (_, i) => ({
    id: `r${i}`,
    comment: `Fill, dwell and drain step ${i} of the washing sequence, interlocked with the door`,
    branches: [[{ id: `a${i}`, type: "XIC", tag: "Start" }], [{ id: `b${i}`, type: "XIC", tag: "Motor" }]],
    outputs: [{ id: `o${i}`, type: "OTE", tag: "Motor" }],
  }));
  const program = {
    name: "Seeded",
    scanMs: 100,
    tags: [
      { name: "Start", type: "BOOL", value: 0, isInput: true, address: "I0.0" },
      { name: "Motor", type: "BOOL", value: 0, isOutput: true, address: "Q0.0" },
    ],
    routines: [{ id: "main", name: "Main", rungs }],
  };
  await page.goto(devhost.url);
  await saveLadder(page, program);
  const seeded = (await storedDoc(page)).text.length;
  expect(seeded).toBeGreaterThan(2_000_000);
  await page.goto(new URL("/ladder", devhost.url).href);
  await expect(page.getByTestId("save-state")).toHaveText("Saved");
  await page.getByLabel("Project name").fill("Washer");
  await expect(page.getByTestId("save-state")).toHaveText("Saved");
  await expect(page.getByRole("alert")).toHaveCount(0);
  const stored = await storedDoc(page);
  expect(stored.name).toBe("Washer");
  expect(stored.text.length).toBeGreaterThan(2_000_000);
  expect(stored.text.length).toBeLessThan(2 * seeded);
  // Every network is there, and written once.
  for (const id of ["r0", "r5000", "r9999"]) expect(stored.text.split(`"id":"${id}"`).length - 1).toBe(1);
});
