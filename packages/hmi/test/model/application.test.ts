import { describe, expect, it } from "vitest";
import {
  clampPanelSize,
  newApplication,
  newTag,
  normaliseApplication,
  presetForSize,
  randomId,
  roleAllows,
  priorityRank,
  priorityStepUp,
  uniqueRandomId,
  type HmiApplication,
} from "../../src/index";

describe("normaliseApplication", () => {
  it.each([
    ["null", null, "Mixing"],
    ["a list", [1, 2], "Mixing"],
    ["a number", 7, "Mixing"],
    ["an object without screens", { tags: [] }, "Mixing"],
    ["an object with no screens but its own name", { name: "Own", screens: [] }, "Own"],
    ["screens that are all non-objects", { name: "Own", screens: [1, null, "x"] }, "Own"],
  ])("gives a one-screen application for %s", (_, doc, name) => {
    const app = normaliseApplication(doc, "Mixing");
    expect(app).toEqual(newApplication(name));
    expect(app.screens).toHaveLength(1);
  });

  it("fills screen ids, names, slugs, sizes and backgrounds", () => {
    const app = normaliseApplication(
      { defaultSize: { width: 1024, height: 600 }, screens: [{ name: "Tank Farm #2" }, { name: "***" }, {}] },
      "F",
    );
    expect(app.screens.map((s) => [s.id, s.name, s.slug])).toEqual([
      ["s1", "Tank Farm #2", "tank-farm-2"],
      ["s2", "***", "screen"],
      ["s3", "Screen 3", "screen-3"],
    ]);
    expect(app.screens[0]?.size).toEqual({ width: 1024, height: 600 });
    expect(app.screens[0]?.background).toBe("#E8EAEC");
    expect(app.screens[0]?.widgets).toEqual([]);
  });

  it("never gives a fallback screen id that another screen already has", () => {
    const app = normaliseApplication({ screens: [{ name: "A" }, { id: "s1", name: "B" }, { name: "C" }] }, "F");
    const ids = app.screens.map((s) => s.id);
    expect(new Set(ids).size).toBe(3);
    expect(ids[1]).toBe("s1");
  });

  it("writes the document's keys in their fixed order and keeps unknown keys after them", () => {
    const doc = {
      extra: { kept: true },
      connection: { protocol: "s7", pollMs: 100, timeoutMs: 1000, rack: 0 },
      screens: [{ custom: 1, widgets: [{ id: "w1", kind: "rect", rect: { x: 0, y: 0, w: 1, h: 1 } }], name: "Main" }],
      name: "Line 3",
      version: 7,
    };
    const app = normaliseApplication(doc, "F");
    expect(Object.keys(app)).toEqual([
      "version",
      "name",
      "defaultSize",
      "screens",
      "homeSlug",
      "tags",
      "alarms",
      "popupPriorities",
      "trends",
      "faceplates",
      "recipes",
      "role",
      "connection",
      "extra",
    ]);
    expect(app.version).toBe(1);
    expect((app as unknown as Record<string, unknown>).extra).toEqual({ kept: true });
    expect(Object.keys(app.screens[0] ?? {})).toEqual([
      "id",
      "name",
      "slug",
      "size",
      "background",
      "widgets",
      "custom",
    ]);
    expect(app.screens[0]?.widgets).toEqual(doc.screens[0]?.widgets);
    expect(app.connection).toEqual(doc.connection);
  });

  it("keeps symbolStyle only when present, and a __proto__ key as plain data", () => {
    expect("symbolStyle" in normaliseApplication({ screens: [{}] }, "F")).toBe(false);
    expect(normaliseApplication({ symbolStyle: "realistic", screens: [{}] }, "F").symbolStyle).toBe("realistic");
    const parsed = JSON.parse('{"screens":[{}],"__proto__":{"polluted":1}}');
    const app = normaliseApplication(parsed, "F") as unknown as Record<string, unknown>;
    expect(app.polluted).toBeUndefined();
    expect(Object.getPrototypeOf(app)).toBe(Object.prototype);
  });

  it.each([
    ["a homeSlug naming no screen", { homeSlug: "nope" }, "homeSlug", "main"],
    ["a homeSlug naming the second screen", { homeSlug: "other" }, "homeSlug", "other"],
    ["absent popupPriorities", {}, "popupPriorities", ["critical"]],
    ["empty popupPriorities", { popupPriorities: [] }, "popupPriorities", []],
    ["tags that are not a list", { tags: { a: 1 } }, "tags", []],
    ["no role", {}, "role", "engineer"],
    ["no connection", {}, "connection", { protocol: "simulated", pollMs: 250, timeoutMs: 3000 }],
    ["a bad default size", { defaultSize: { width: "1" } }, "defaultSize", { width: 800, height: 480 }],
  ])("repairs %s", (_, extra, key, expected) => {
    const doc = { screens: [{ slug: "main" }, { slug: "other" }], ...extra };
    const app = normaliseApplication(doc, "F") as unknown as Record<string, unknown>;
    expect(app[key]).toEqual(expected);
  });
});

describe("panel sizes", () => {
  it.each([
    [
      { width: 100, height: 5000 },
      { width: 240, height: 4096 },
    ],
    [
      { width: "abc", height: 300.6 },
      { width: 800, height: 301 },
    ],
    [
      { width: Number.NaN, height: Number.POSITIVE_INFINITY },
      { width: 800, height: 480 },
    ],
    [
      { width: 1024.4, height: 179 },
      { width: 1024, height: 180 },
    ],
  ])("clampPanelSize(%o) is %o", (size, expected) => {
    expect(clampPanelSize(size)).toEqual(expected);
  });

  it.each([
    [1280, 800, "p12"],
    [800, 480, "p7"],
    [1366, 768, "p19"],
    [1920, 1080, "hd"],
    [801, 480, undefined],
  ])("the preset of %i x %i is %s", (width, height, id) => {
    expect(presetForSize({ width, height })?.id).toBe(id);
  });
});

describe("generated ids and names", () => {
  it("random ids have exactly the stated length even when the random number is small", () => {
    expect(randomId("w", 7, () => 0)).toBe("w0000000");
    expect(randomId("al", 6, () => 0.9999999)).toBe("alzzzzzz");
    expect(randomId("p", 5)).toMatch(/^p[0-9a-z]{5}$/);
  });

  it("a random id skips ids already taken", () => {
    const values = [0, 0, 0, 0.5, 0.5, 0.5];
    let i = 0;
    const id = uniqueRandomId("s", 3, new Set(["s000"]), () => values[i++] ?? 0);
    expect(id).toBe("siii");
  });

  it("Tag_n moves on to a free number after deletions", () => {
    const app: HmiApplication = newApplication();
    expect(newTag(app.tags).name).toBe("Tag_1");
    const tags = [
      { name: "Tag_1", type: "INT" as const, value: 0 },
      { name: "Tag_3", type: "INT" as const, value: 0 },
    ];
    expect(newTag(tags)).toEqual({ name: "Tag_4", type: "INT", value: 0 });
    expect(newTag([{ name: "Tag_2", type: "BOOL", value: 0 }]).name).toBe("Tag_3");
  });
});

describe("roles and priorities", () => {
  it.each([
    ["engineer", "supervise", true],
    ["operate", "operate", true],
    ["view", "operate", false],
    ["operate", undefined, true],
    ["engineer", "admin", false],
  ])("role %s may operate a control needing %s: %s", (role, needed, ok) => {
    expect(roleAllows(role, needed)).toBe(ok);
  });

  it("ranks priorities most urgent first, unknown last, and steps one up", () => {
    expect(["low", "bogus", "critical", "medium"].sort((a, b) => priorityRank(a) - priorityRank(b))).toEqual([
      "critical",
      "medium",
      "low",
      "bogus",
    ]);
    expect(["journal", "low", "medium", "high", "critical"].map((p) => priorityStepUp(p as never))).toEqual([
      "low",
      "medium",
      "high",
      "critical",
      "critical",
    ]);
  });
});
