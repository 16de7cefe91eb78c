import { describe, expect, it } from "vitest";
import { createDock, isClosed, updatePanel, type PanelDef } from "./dock";

const PANELS: PanelDef[] = [
  { id: "tags", title: "Tags", side: "left", size: 240, min: 160, max: 400, blurb: "The tag table." },
  {
    id: "props",
    title: "Properties",
    side: "right",
    size: 280,
    min: 200,
    max: 480,
    blurb: "Properties.",
    sides: ["right", "left"],
  },
  {
    id: "log",
    title: "Log",
    side: "bottom",
    size: 160,
    min: 80,
    max: 320,
    blurb: "Log.",
    sides: ["bottom", "left", "right"],
    defaultOpen: false,
  },
];
const KEY = "kirv.test.layout.v1";
const dock = () => createDock(PANELS, KEY);

describe("dock layout load", () => {
  it("gives a copy of the defaults when nothing or no JSON is stored", () => {
    const d = dock();
    const expected = {
      tags: { open: true, size: 240 },
      props: { open: true, size: 280 },
      log: { open: false, size: 160 },
    };
    expect(d.load()).toEqual(expected);
    localStorage.setItem(KEY, "{not json");
    const loaded = d.load();
    expect(loaded).toEqual(expected);
    loaded.tags!.open = false;
    expect(d.defaults.tags!.open).toBe(true);
  });

  it("keeps valid stored values and repairs the rest", () => {
    localStorage.setItem(
      KEY,
      JSON.stringify({
        tags: { open: false, size: 9999, side: "right" },
        props: { open: "yes", size: "wide", side: "left" },
        log: { size: 100.6, side: "top" },
        gone: { open: true, size: 10 },
      }),
    );
    expect(dock().load()).toEqual({
      tags: { open: false, size: 400 },
      props: { open: true, size: 280, side: "left" },
      log: { open: false, size: 100.6 },
    });
  });

  it.each([
    ["below the minimum", -5, 160],
    ["not finite", null, 240],
    ["within bounds, unrounded", 200.4, 200.4],
  ])("holds a stored size %s", (_name, size, expected) => {
    localStorage.setItem(KEY, JSON.stringify({ tags: { open: true, size } }));
    expect(dock().load().tags!.size).toBe(expected);
  });

  it("saves the layout as JSON and ignores a storage that refuses it", () => {
    const d = dock();
    const layout = updatePanel(d.defaults, d, "tags", { open: false });
    d.save(layout);
    expect(JSON.parse(localStorage.getItem(KEY)!)).toEqual(layout);
    const original = Storage.prototype.setItem;
    Storage.prototype.setItem = () => {
      throw new Error("QuotaExceededError");
    };
    try {
      expect(() => d.save(d.defaults)).not.toThrow();
    } finally {
      Storage.prototype.setItem = original;
    }
  });
});

describe("dock sides and sizes", () => {
  it("walks the allowed sides in order and wraps", () => {
    const d = dock();
    let layout = d.defaults;
    const walked: string[] = [];
    for (let i = 0; i < 3; i++) {
      const next = d.nextSide(layout, "props")!;
      walked.push(next);
      layout = updatePanel(layout, d, "props", { side: next });
    }
    expect(walked).toEqual(["left", "right", "left"]);
    expect(d.nextSide(d.defaults, "log")).toBe("left");
    expect(d.nextSide(d.defaults, "tags")).toBeNull();
    expect(d.nextSide(d.defaults, "nope")).toBeNull();
  });

  it("falls back to the defined side when the layout holds a side the panel may not take", () => {
    const d = dock();
    expect(d.sideOf({ tags: { open: true, size: 240, side: "bottom" } }, "tags")).toBe("left");
    expect(d.sideOf({ props: { open: true, size: 280, side: "left" } }, "props")).toBe("left");
  });

  it.each([
    ["tags", 120, 160],
    ["tags", 401.2, 400],
    ["tags", 250.5, 251],
    ["tags", 250.4, 250],
    ["nope", 12.7, 12.7],
  ])("clamps %s to a whole pixel within bounds: %d -> %d", (id, size, expected) =>
    expect(dock().clampSize(id, size)).toBe(expected),
  );

  it("tells when the layout differs from the defaults", () => {
    const d = dock();
    expect(d.isMoved(d.defaults)).toBe(false);
    expect(d.isMoved(updatePanel(d.defaults, d, "tags", { size: 241 }))).toBe(true);
    expect(d.isMoved(updatePanel(d.defaults, d, "log", { open: true }))).toBe(true);
    expect(d.isMoved(updatePanel(d.defaults, d, "props", { side: "left" }))).toBe(true);
    expect(d.isMoved(updatePanel(d.defaults, d, "props", { side: "right" }))).toBe(false);
    const { log: _log, ...missing } = d.defaults;
    expect(d.isMoved(missing)).toBe(true);
  });

  it("counts a missing or non-open entry as closed", () => {
    expect(isClosed({}, "tags")).toBe(true);
    expect(isClosed({ tags: { open: false, size: 1 } }, "tags")).toBe(true);
    expect(isClosed({ tags: { open: true, size: 1 } }, "tags")).toBe(false);
  });
});
