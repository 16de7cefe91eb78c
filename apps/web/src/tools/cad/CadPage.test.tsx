import { act, fireEvent, screen, waitFor, within } from "@testing-library/react";
import { afterAll, beforeEach, describe, expect, it, vi } from "vitest";
import { catchDownloads } from "../../test/downloads";
import { renderApp } from "../../test/renderApp";
import type { DocRecord } from "../../api/types";
import { deferred, installFakeBridge } from "../../test/fakeBridge";
import type { CadEntity } from "@kirv/cad";
import { cadStore } from "./cadStore";

const record = (id: string, name: string, doc: string, updatedAt = "2026-01-01T08:00:00+00:00"): DocRecord => ({
  id,
  projectId: null,
  name,
  doc,
  updatedAt,
});

const line = { id: "l1", layer: "0", type: "line", a: { x: 0, y: 0 }, b: { x: 10, y: 0 } };

beforeEach(() => {
  vi.stubGlobal(
    "ResizeObserver",
    class {
      observe() {}
      disconnect() {}
    },
  );
});
// Kept until the file ends: a tree still settling after its test may measure itself.
afterAll(() => vi.unstubAllGlobals());

const sheetList = () => within(screen.getByRole("region", { name: "Sheets" }));
// Waits end at the suite-wide limit (src/test/setup.ts), however busy the machine.
const settle = {};
const status = () => screen.getByTestId("cad-status").textContent ?? "";

describe("CAD page", () => {
  it("creates exactly one Untitled drawing when none is stored, opens it and puts its id in the address", async () => {
    const stored: DocRecord[] = [];
    const { bridge } = renderApp("/cad", {
      cad_list: () => stored,
      list_projects: () => [],
      cad_create: (args) => {
        const made = record("new-1", String(args.name), String(args.doc));
        stored.push(made);
        return made;
      },
    });
    expect(screen.getByText("Loading…")).toBeTruthy();
    await waitFor(
      () => expect(screen.getByLabelText("Sheet name")).toHaveProperty("value", "Untitled drawing"),
      settle,
    );
    expect(bridge.callsOf("cad_create")).toHaveLength(1);
    expect(JSON.parse(String(bridge.callsOf("cad_create")[0]!.doc)).layers).toHaveLength(5);
    expect(window.location.search).toBe("?id=new-1");
    expect(status()).toContain("0 entities · 5 layers");
  });

  it("opens the newest sheet for an unknown id, and a stored {} as an empty drawing with the default layers", async () => {
    renderApp("/cad?id=gone", {
      cad_list: () => [
        record("b", "Newest", "{}"),
        record("a", "Older", JSON.stringify({ version: 1, layers: [], entities: [line] })),
      ],
      list_projects: () => [],
    });
    await waitFor(() => expect(screen.getByLabelText("Sheet name")).toHaveProperty("value", "Newest"), settle);
    expect(window.location.search).toBe("?id=b");
    expect(status()).toContain("0 entities · 5 layers");
    expect(sheetList().getByRole("button", { name: "Newest" }).getAttribute("aria-current")).toBe("page");
  });

  it("opens a stored drawing with a broken entity, dropping only that one", async () => {
    const doc = JSON.stringify({
      version: 1,
      layers: [],
      entities: [line, { id: "bad", layer: "0", type: "circle", c: null, r: 5 }],
    });
    renderApp("/cad?id=a", { cad_list: () => [record("a", "Mixed", doc)], list_projects: () => [] });
    await waitFor(() => expect(status()).toContain("1 entities"), settle);
  });

  it.each([
    [
      "the list cannot be read",
      { cad_list: () => Promise.reject("db locked"), list_projects: () => [] },
      "The saved drawings could not be read.",
    ],
    [
      "the first drawing cannot be made",
      { cad_list: () => [], list_projects: () => [], cad_create: () => Promise.reject("disk full") },
      "A drawing could not be created.",
    ],
  ])("tells the user when %s", async (_, handlers, text) => {
    renderApp("/cad", handlers);
    await waitFor(() => expect(screen.getByText(text)).toBeTruthy(), settle);
    expect(
      screen.getByText("Drawings are stored on this machine. If this keeps happening, reopen the app."),
    ).toBeTruthy();
  });

  it("deletes with the keys only what is selected: with nothing selected the sheet stays saved", async () => {
    const doc = JSON.stringify({ version: 1, layers: [], entities: [line] });
    renderApp("/cad?id=a", { cad_list: () => [record("a", "One line", doc)], list_projects: () => [] });
    await waitFor(() => expect(status()).toContain("1 entities"), settle);
    for (const key of ["Delete", "Backspace"]) fireEvent.keyDown(document.body, { key });
    expect(status()).toContain("1 entities");
    expect(screen.queryByTitle("Unsaved changes")).toBeNull();
    fireEvent.keyDown(document.body, { key: "a", ctrlKey: true });
    fireEvent.keyDown(document.body, { key: "Backspace" });
    await waitFor(() => expect(status()).toContain("0 entities"), settle);
    expect(screen.getByTitle("Unsaved changes")).toBeTruthy();
  });

  it("keeps the open sheet and its edits when the lists are read again after a rename elsewhere", async () => {
    let names = ["Alpha", "Beta"];
    const { bridge } = renderApp("/cad?id=b", {
      cad_list: () => [record("a", names[0]!, "{}"), record("b", names[1]!, "{}")],
      list_projects: () => [],
      cad_rename: (args) => {
        names = names.map((n, i) => (["a", "b"][i] === args.id ? String(args.name) : n));
        return true;
      },
    });
    await waitFor(() => expect(screen.getByLabelText("Sheet name")).toHaveProperty("value", "Beta"), settle);
    const { fireEvent } = await import("@testing-library/react");
    fireEvent.change(screen.getByLabelText("Sheet name"), { target: { value: "Beta edited" } });
    fireEvent.click(sheetList().getByRole("button", { name: "Options for Alpha" }));
    fireEvent.click(screen.getByRole("menuitem", { name: "Rename" }));
    const field = sheetList().getByLabelText("Sheet name");
    fireEvent.change(field, { target: { value: "Alpha 2" } });
    fireEvent.blur(field);
    await waitFor(() => expect(sheetList().getByRole("button", { name: "Alpha 2" })).toBeTruthy(), settle);
    expect(bridge.callsOf("cad_rename")).toEqual([{ id: "a", name: "Alpha 2" }]);
    expect(window.location.search).toBe("?id=b");
    expect(screen.getAllByLabelText("Sheet name")[0]).toHaveProperty("value", "Beta edited");
    expect(screen.getByTitle("Unsaved changes")).toBeTruthy();
  });

  it("files the sheet under a chosen project and reads the lists again; a refusal leaves a note", async () => {
    let filed: string | null = null;
    let refuse = false;
    const { bridge } = renderApp("/cad?id=a", {
      cad_list: () => [{ ...record("a", "Alpha", "{}"), projectId: filed }],
      list_projects: () => [{ id: "p1", name: "Pump Station" }],
      cad_set_project: (args) => {
        if (refuse) return Promise.reject("locked");
        filed = (args.projectId as string | null) ?? null;
        return true;
      },
    });
    const { fireEvent } = await import("@testing-library/react");
    const field = () => screen.getByLabelText("Project") as HTMLSelectElement;
    await waitFor(() => expect(field().value).toBe(""), settle);
    expect(
      within(field())
        .getAllByRole("option")
        .map((o) => o.textContent),
    ).toEqual(["No project", "Pump Station"]);
    fireEvent.change(field(), { target: { value: "p1" } });
    await waitFor(() => expect(field().value).toBe("p1"), settle);
    expect(bridge.callsOf("cad_set_project")).toEqual([{ id: "a", projectId: "p1" }]);
    expect(screen.queryByTitle("Unsaved changes")).toBeNull();

    refuse = true;
    fireEvent.change(field(), { target: { value: "" } });
    await waitFor(
      () => expect(screen.getByRole("status", { name: "Note" }).textContent).toBe("Could not change the project."),
      settle,
    );
    expect(field().value).toBe("p1");
  });
});

describe("CAD PDF export", () => {
  it.each([
    ["Motor Łódź Αντλία Насос", ""],
    ["Motor 搬送", "2 characters could not be printed and show as \uFFFD: 搬 送."],
  ])("of a sheet with the text %j notes %j", async (text, note) => {
    const downloads = catchDownloads();
    try {
      const entity = { id: "t1", layer: "0", type: "text", at: { x: 0, y: 0 }, text, height: 5 };
      const doc = JSON.stringify({ version: 1, layers: [], entities: [entity] });
      renderApp("/cad?id=a", { cad_list: () => [record("a", "Panel A", doc)], list_projects: () => [] });
      await waitFor(() => expect(status()).toContain("1 entities"), settle);
      fireEvent.click(screen.getByTitle("Export PDF, for a print or a handover pack"));
      await waitFor(() => expect(downloads.names()).toEqual(["Panel-A.pdf"]), settle);
      // The note is set right after the download: let the page draw it.
      await act(async () => {});
      const shown = screen.getByRole("status", { name: "Note" });
      expect(shown.textContent).toBe(note);
      expect(shown.getAttribute("title") ?? "").toBe(note);
    } finally {
      downloads.restore();
    }
  });
});

describe("CAD new sheet", () => {
  it.each([
    ["the Sheets panel's button", () => fireEvent.click(sheetList().getByTitle("New sheet in this set"))],
    [
      "File > New sheet",
      () => {
        fireEvent.click(screen.getByRole("button", { name: "File" }));
        fireEvent.click(
          within(screen.getByRole("menu", { name: "File" })).getByRole("menuitem", { name: "New sheet" }),
        );
      },
    ],
  ])("from %s opens the sheet it creates", async (_, press) => {
    const stored = [record("a", "Panel A", "{}"), record("b", "Panel B", "{}")];
    // The list read after the creation answers only once the test lets it, as a busy back end would.
    let held: ReturnType<typeof deferred<void>> | null = null;
    const { bridge } = renderApp("/cad?id=b", {
      cad_list: () => (held ? held.promise.then(() => [...stored]) : [...stored]),
      list_projects: () => [],
      cad_create: (args) => {
        const made = record(`new-${stored.length}`, String(args.name), String(args.doc));
        stored.unshift(made);
        held = deferred<void>();
        return made;
      },
    });
    await waitFor(() => expect(screen.getByLabelText("Sheet name")).toHaveProperty("value", "Panel B"), settle);
    const reads = bridge.callsOf("cad_list").length;
    press();
    await waitFor(() => expect(bridge.callsOf("cad_list").length).toBeGreaterThan(reads), settle);
    // Whatever the page does before the list arrives, it must not leave the new sheet's address for another.
    await act(async () => {});
    held!.resolve();
    await waitFor(() => expect(screen.getByLabelText("Sheet name")).toHaveProperty("value", "New sheet"), settle);
    expect(window.location.search).toBe("?id=new-2");
    expect(status()).toContain("0 entities · 5 layers");
  });
});

describe("CAD save refused", () => {
  it.each<[string, string, () => unknown]>([
    [
      "by the back end's size limit",
      "Could not save: that drawing is too large to store.",
      () => {
        throw "that drawing is too large to store";
      },
    ],
    [
      "on a full disk",
      "Could not save: database or disk is full.",
      () => {
        throw "database or disk is full";
      },
    ],
    ["for a deleted sheet", "Could not save: this sheet is no longer stored; it may have been deleted.", () => false],
  ])("%s shows the reason", async (_, note, answer) => {
    const doc = JSON.stringify({ version: 1, layers: [], entities: [line] });
    const { bridge } = renderApp("/cad?id=a", {
      cad_list: () => [record("a", "Panel A", doc)],
      list_projects: () => [],
      cad_save: answer,
    });
    await waitFor(() => expect(screen.getByLabelText("Sheet name")).toHaveProperty("value", "Panel A"), settle);
    fireEvent.change(screen.getByLabelText("Sheet name"), { target: { value: "Panel B" } });
    fireEvent.click(screen.getByRole("button", { name: "Save" }));
    await waitFor(() => expect(screen.getByRole("status", { name: "Note" }).textContent).toBe(note), settle);
    expect(bridge.callsOf("cad_save")).toHaveLength(1);
    expect(screen.getByTitle("Unsaved changes")).toBeTruthy();
  });

  // A line's JSON text padded by its layer name to an exact number of UTF-8 bytes.
  const sized = (bytes: number, letter: string) => {
    const base = JSON.stringify({ version: 1, layers: [], entities: [{ ...line, layer: "" }] });
    const each = new TextEncoder().encode(letter).length;
    const room = bytes - base.length;
    return { ...line, layer: letter.repeat(Math.floor(room / each)) + "x".repeat(room % each) };
  };
  it.each<[string, number, string, string | null]>([
    ["exactly at the limit", 4_000_000, "a", null],
    ["one byte over", 4_000_001, "a", "that drawing is too large to store: 4.0 MB, and a sheet holds at most 4 MB"],
    [
      "over in bytes though not in characters",
      4_500_000,
      "Ж",
      "that drawing is too large to store: 4.5 MB, and a sheet holds at most 4 MB",
    ],
  ])("a drawing %s is sent or refused before it is sent", async (_, bytes, letter, refusal) => {
    const bridge = installFakeBridge({ cad_save: () => true });
    const data = { version: 1 as const, layers: [], entities: [sized(bytes, letter) as CadEntity] };
    expect(new TextEncoder().encode(JSON.stringify(data)).length).toBe(bytes);
    const saving = cadStore.save({ id: "a", name: "A", data });
    if (refusal === null) await expect(saving).resolves.toBe(true);
    else await expect(saving).rejects.toThrow(refusal);
    expect(bridge.callsOf("cad_save")).toHaveLength(refusal === null ? 1 : 0);
  });
});
