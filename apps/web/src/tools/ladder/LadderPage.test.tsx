import { afterEach, describe, expect, it, vi } from "vitest";
import { act, fireEvent, screen, waitFor, within } from "@testing-library/react";
import type { DocRecord } from "../../api/types";
import { catchDownloads } from "../../test/downloads";
import { renderApp, summary } from "../../test/renderApp";

afterEach(() => vi.useRealTimers());

interface Doc {
  name: string;
  scanMs?: number;
  tags: Array<{ name: string; address?: string; type: string; value: number; isInput?: boolean }>;
  rungs: Array<{ id: string; branches: unknown[]; outputs?: unknown[]; logic?: unknown }>;
}

const record = (doc: unknown, projectId: string | null = null): DocRecord => ({
  id: "rec-1",
  projectId,
  name: "Mixer",
  doc: JSON.stringify(doc),
  updatedAt: "2026-01-01T08:00:00+00:00",
});

const twoInputs: Doc = {
  name: "Mixer",
  scanMs: 100,
  tags: [
    { name: "Start", type: "BOOL", value: 0, isInput: true },
    { name: "Stop", type: "BOOL", value: 0, isInput: true },
  ],
  rungs: [
    { id: "r1", branches: [[{ id: "e1", type: "XIC", tag: "Start" }]], outputs: [] },
    { id: "r1", branches: [[{ id: "e2", type: "XIO", tag: "Stop" }]], outputs: [] },
  ],
};

/** The page over a fake back end whose ladder store is a map keyed by owner. */
function openLadder(docs: Record<string, unknown> = {}, save?: (args: Record<string, unknown>) => unknown) {
  const store = new Map(Object.entries(docs));
  const view = renderApp("/ladder", {
    list_projects: () => [summary({ id: "p-1", name: "Packaging Line" })],
    ladder_load: ({ projectId }) => {
      const doc = store.get(String(projectId ?? "scratch"));
      return doc === undefined ? null : record(doc, projectId as string | null);
    },
    ladder_save: (args) => {
      save?.(args);
      store.set(String(args.projectId ?? "scratch"), JSON.parse(String(args.doc)));
      return record(JSON.parse(String(args.doc)));
    },
  });
  // Each rung is stored once, in its routine; `rungs` is read from the entry routine.
  const saved = (owner = "scratch") => {
    const doc = store.get(owner) as (Doc & { routines?: { rungs: Doc["rungs"] }[] }) | undefined;
    return doc && { ...doc, rungs: doc.rungs ?? doc.routines?.[0]?.rungs ?? [] };
  };
  return { ...view, saved };
}

const pill = () => screen.getByTestId("save-state");
const saves = (bridge: { callsOf: (cmd: string) => unknown[] }) => bridge.callsOf("ladder_save").length;

/** A field of the tag table, which shows under the project tree once its row is clicked. */
async function tagField(label: string) {
  const row = await within(await screen.findByRole("region", { name: "Project" })).findByRole("button", {
    name: /^Tag table/,
  });
  if (!screen.queryByLabelText(label)) fireEvent.click(row);
  return screen.findByLabelText(label);
}

async function advance(ms: number) {
  await act(async () => {
    await vi.advanceTimersByTimeAsync(ms);
  });
}

describe("ladder page", () => {
  it("lists the scratch program and the imported projects, and loads the stored program normalised", async () => {
    openLadder({ scratch: twoInputs });
    const select = (await screen.findByRole("combobox", { name: "Program for" })) as HTMLSelectElement;
    expect([...select.options].map((o) => [o.value, o.textContent])).toEqual([
      ["scratch", "No project (scratch)"],
      ["p-1", "Packaging Line"],
    ]);
    expect(screen.getByText("Saved on this machine. Monitor runs it and Convert reads it.")).toBeTruthy();
    expect(((await tagField("Address of Start")) as HTMLInputElement).value).toBe("I0.0");
    expect((screen.getByLabelText("Address of Stop") as HTMLInputElement).value).toBe("I0.1");
    expect((screen.getByLabelText("Project name") as HTMLInputElement).value).toBe("Mixer");
    expect(screen.getAllByRole("region", { name: /^Network/ })).toHaveLength(2);
    expect(pill().textContent).toBe("Saved");
    expect(screen.getByRole("complementary", { name: "Sidebar" })).toBeTruthy();
  });

  it("the assistant starts in its bar under the dock strip, and once floated opens floating again", async () => {
    const first = openLadder({ scratch: twoInputs });
    const bar = await screen.findByTestId("assistant-bar");
    expect(screen.queryByRole("region", { name: "KIRV AI, write logic" })).toBeNull();
    const strip = screen.getByLabelText("Dock");
    expect(strip.compareDocumentPosition(bar) & Node.DOCUMENT_POSITION_FOLLOWING).toBeTruthy();
    fireEvent.click(within(bar).getByRole("button", { name: "KIRV AI, write logic" }));
    const dock = screen.getByRole("region", { name: "KIRV AI, write logic" });
    expect(dock.getAttribute("data-mode")).toBe("floating");
    expect(JSON.parse(localStorage.getItem("kirv.assistant.frame.ladder.v1") ?? "null")).toMatchObject({
      mode: "floating",
    });
    first.unmount();
    openLadder({ scratch: twoInputs });
    expect((await screen.findByRole("region", { name: "KIRV AI, write logic" })).getAttribute("data-mode")).toBe(
      "floating",
    );
    expect(screen.queryByTestId("assistant-bar")).toBeNull();
  });

  it("starts an Untitled program when the stored document cannot be read", async () => {
    openLadder({ scratch: "not a program" });
    expect(((await screen.findByLabelText("Project name")) as HTMLInputElement).value).toBe("Untitled");
    expect(screen.getAllByRole("region", { name: /^Network/ })).toHaveLength(1);
  });

  it("a change of only a tag's address arms the autosave and the pill says Unsaved until it is stored", async () => {
    const { bridge, saved } = openLadder({ scratch: twoInputs });
    const address = await tagField("Address of Start");
    vi.useFakeTimers();
    fireEvent.change(address, { target: { value: "I0.4" } });
    fireEvent.blur(address);
    expect(pill().textContent).toBe("Unsaved");
    await advance(1100);
    expect(saves(bridge)).toBe(0);
    await advance(200);
    expect(saves(bridge)).toBe(1);
    expect(saved()?.tags[0]?.address).toBe("I0.4");
    expect(pill().textContent).toBe("Saved");
  });

  it("a manual save stores what is on screen, clears Unsaved and cancels the pending autosave of the same content", async () => {
    const { bridge } = openLadder({ scratch: twoInputs });
    await tagField("Address of Start");
    vi.useFakeTimers();
    fireEvent.keyDown(document.body, { key: "a" });
    expect(pill().textContent).toBe("Unsaved");
    fireEvent.keyDown(document.body, { key: "s", ctrlKey: true });
    await advance(0);
    expect(saves(bridge)).toBe(1);
    expect(pill().textContent).toBe("Saved");
    await advance(2000);
    expect(saves(bridge)).toBe(1);
  });

  it("a refused save shows the back end's reason; a later successful click on the pill clears Unsaved", async () => {
    let refuse = true;
    openLadder({ scratch: twoInputs }, () => {
      if (refuse) throw "that program is too large to store";
    });
    await tagField("Address of Start");
    vi.useFakeTimers();
    fireEvent.keyDown(document.body, { key: "n" });
    await advance(1300);
    expect(screen.getByRole("alert").textContent).toContain("Could not save: that program is too large to store");
    expect(pill().textContent).toBe("Unsaved");
    refuse = false;
    fireEvent.click(screen.getByRole("button", { name: "Save now" }));
    await advance(0);
    expect(screen.queryByRole("alert")).toBeNull();
    expect(pill().textContent).toBe("Saved");
  });

  it("an edit undone before the program is switched leaves no save behind to overwrite the program later", async () => {
    const { bridge } = openLadder({ scratch: twoInputs });
    await tagField("Address of Start");
    vi.useFakeTimers();
    fireEvent.keyDown(document.body, { key: "n" });
    fireEvent.keyDown(document.body, { key: "z", ctrlKey: true });
    expect(screen.getAllByRole("region", { name: /^Network/ })).toHaveLength(2);
    fireEvent.change(screen.getByRole("combobox", { name: "Program for" }), { target: { value: "p-1" } });
    await advance(2000);
    expect(bridge.callsOf("ladder_save").filter((args) => args.projectId === null)).toEqual([]);
  });

  it("switching the program right after an edit stores the edit first", async () => {
    const { saved } = openLadder({ scratch: twoInputs });
    await tagField("Address of Start");
    fireEvent.keyDown(document.body, { key: "n" });
    fireEvent.change(screen.getByRole("combobox", { name: "Program for" }), { target: { value: "p-1" } });
    await waitFor(() => expect(saved()?.rungs).toHaveLength(3));
    expect(((await screen.findByLabelText("Project name")) as HTMLInputElement).value).toBe("Untitled");
  });

  it("an import is normalised like a load: ids unique, addresses filled, missing outputs read as none", async () => {
    const { container } = openLadder({ scratch: twoInputs });
    await tagField("Address of Start");
    const file = {
      format: "kirv-project",
      version: 1,
      exportedAt: "2026-01-01T00:00:00.000Z",
      name: "Imported",
      program: {
        name: "Imported",
        tags: [{ name: "Lamp", type: "BOOL", value: 0, isOutput: true }],
        rungs: [
          { id: "x", branches: [[{ id: "e", type: "XIC", tag: "Lamp" }]] },
          { id: "x", branches: [[{ id: "e", type: "XIO", tag: "Lamp" }]], outputs: [] },
        ],
      },
    };
    const input = container.querySelector('input[type="file"]') as HTMLInputElement;
    // jsdom's File cannot read itself as text; the browser's can.
    const picked = Object.assign(new File([], "a.kirv.json"), { text: async () => JSON.stringify(file) });
    fireEvent.change(input, { target: { files: [picked] } });
    const dialog = await screen.findByRole("dialog", { name: "Replace this project?" });
    expect(dialog.textContent).toContain(
      "“Imported” will replace everything currently in Mixer. Export the current project first if you want to keep it.",
    );
    fireEvent.click(within(dialog).getByRole("button", { name: "Replace" }));
    expect(((await screen.findByLabelText("Address of Lamp")) as HTMLInputElement).value).toBe("Q0.0");
    const networks = screen.getAllByRole("region", { name: /^Network/ });
    expect(networks.map((n) => n.getAttribute("data-rung"))).toHaveLength(2);
    expect(new Set(networks.map((n) => n.getAttribute("data-rung"))).size).toBe(2);
    expect((screen.getByLabelText("Project name") as HTMLInputElement).value).toBe("Imported");
    fireEvent.keyDown(document.body, { key: "z", ctrlKey: true });
    expect(screen.queryByLabelText("Address of Lamp")).toBeNull();
  });

  it("a branch of a rung stored as plain legs is selected, its edge moves and Delete dissolves it, with no edit first", async () => {
    const legs = {
      name: "Legs",
      tags: [],
      rungs: [
        {
          id: "r1",
          branches: [
            [
              { id: "a", type: "XIC", tag: "A" },
              { id: "c", type: "XIC", tag: "C" },
            ],
            [
              { id: "b", type: "XIC", tag: "B" },
              { id: "c2", type: "XIC", tag: "C" },
            ],
          ],
          outputs: [{ id: "m", type: "OTE", tag: "M" }],
        },
      ],
    };
    openLadder({ scratch: legs });
    const network = await screen.findByRole("region", { name: "Network 1" });
    const labels = () =>
      within(network)
        .getAllByRole("button", { name: /^XIC/ })
        .map((b) => b.getAttribute("aria-label"));
    expect(labels()).toEqual(["XIC A", "XIC C", "XIC B", "XIC C"]);
    fireEvent.click(within(network).getByRole("group", { name: "Branch" }));
    fireEvent.click(screen.getByRole("button", { name: "Move the right edge in, release the last contact" }));
    // The last contact of the first leg moved out beside the branch.
    const branch = within(network).getByRole("group", { name: "Branch" });
    expect(
      within(branch)
        .getAllByRole("button", { name: /^XIC/ })
        .map((b) => b.getAttribute("aria-label")),
    ).toEqual(["XIC A", "XIC B", "XIC C"]);
    fireEvent.click(branch);
    fireEvent.keyDown(document.body, { key: "Delete" });
    expect(within(network).queryByRole("group", { name: "Branch" })).toBeNull();
    expect(labels()).toEqual(["XIC A", "XIC B", "XIC C", "XIC C"]);
    expect(
      screen.getByText("Branch removed. The instructions that were inside it are still on the rung."),
    ).toBeTruthy();
  });

  it("tag table: names and addresses are stored on Enter or leaving the field, never with advice", async () => {
    const { saved } = openLadder({ scratch: twoInputs });
    const name = (await tagField("Name of Start")) as HTMLInputElement;
    const commitName = (text: string) => {
      fireEvent.change(name, { target: { value: text } });
      const alert = screen.queryByRole("alert")?.textContent ?? null;
      fireEvent.keyDown(name, { key: "Enter" });
      fireEvent.blur(name);
      return alert;
    };
    expect(commitName("")).toContain("A tag needs a name.");
    expect(commitName("Stop")).toContain('Another tag is already called "Stop".');
    expect(screen.getByLabelText("Name of Start")).toBeTruthy();
    expect(screen.getAllByLabelText(/^Name of /).map((e) => (e as HTMLInputElement).value)).toEqual(["Start", "Stop"]);
    expect(commitName("Start_PB")).toBeNull();
    expect(((await screen.findByLabelText("Name of Start_PB")) as HTMLInputElement).value).toBe("Start_PB");

    const address = screen.getByLabelText("Address of Start_PB") as HTMLInputElement;
    fireEvent.change(address, { target: { value: "I0.8" } });
    expect(screen.getByRole("alert").textContent).toContain(
      "Bits run 0 to 7. After I0.7 comes I1.0, not I0.8, the number after the dot is the bit inside the byte.",
    );
    expect(address.getAttribute("aria-invalid")).toBe("true");
    fireEvent.blur(address);
    expect(address.value).toBe("I0.0");
    expect(screen.queryByRole("alert")).toBeNull();

    fireEvent.click(screen.getByTitle("Add a tag"));
    expect(((await screen.findByLabelText("Address of NewTag1")) as HTMLInputElement).value).toBe("M0.0");
    fireEvent.change(screen.getByLabelText("Use of NewTag1"), { target: { value: "input" } });
    expect((screen.getByLabelText("Address of NewTag1") as HTMLInputElement).value).toBe("I0.2");
    await waitFor(() => expect(saved()?.tags.map((t) => `${t.name}@${t.address}`)).toContain("NewTag1@I0.2"));
  });
});

describe("Export as PDF", () => {
  const asks = {
    "the File menu": async () => {
      fireEvent.click(await screen.findByRole("button", { name: "File" }));
      fireEvent.click(screen.getByRole("menuitem", { name: /Export as PDF/ }));
    },
    "the project tree's menu": async () => {
      const tree = await screen.findByRole("region", { name: "Project" });
      fireEvent.contextMenu(within(tree).getByText("Mixer"));
      fireEvent.click(within(screen.getByRole("menu")).getByRole("menuitem", { name: /Export as PDF/ }));
    },
  };
  it.each([
    ["Łódź_Αντλία_Насос", "the File menu", "Exported Mixer.pdf."],
    ["搬送", "the File menu", "Exported Mixer.pdf. 2 characters could not be printed and show as \uFFFD: 搬 送."],
    ["Start", "the project tree's menu", "Exported Mixer.pdf."],
  ] as const)("with a tag named %s, from %s, logs %j", async (tag, via, message) => {
    const downloads = catchDownloads();
    try {
      openLadder({
        scratch: { ...twoInputs, tags: [{ name: tag, type: "BOOL", value: 0, isInput: true }], rungs: [] },
      });
      await asks[via]();
      const log = await screen.findByRole("list", { name: "Messages" });
      // The first export loads the PDF library and its faces.
      await waitFor(() => expect(log.textContent).toContain("Exported Mixer.pdf."));
      const entry = within(log)
        .getAllByRole("listitem")
        .find((item) => item.textContent?.includes("Exported"));
      expect(entry?.textContent).toContain(message);
      expect(entry?.textContent?.includes("could not be printed")).toBe(message.includes("could not be printed"));
      expect(downloads.names()).toEqual(["Mixer.pdf"]);
    } finally {
      downloads.restore();
    }
  });

  it("says why when the printout cannot be handed over", async () => {
    const { createObjectURL } = URL;
    URL.createObjectURL = () => {
      throw new Error("No room for the file");
    };
    try {
      openLadder({ scratch: twoInputs });
      await asks["the File menu"]();
      const log = await screen.findByRole("list", { name: "Messages" });
      await waitFor(() => expect(log.textContent).toContain("Could not export the PDF: No room for the file."));
      expect(log.textContent).not.toContain("Exported");
    } finally {
      URL.createObjectURL = createObjectURL;
    }
  });
});
