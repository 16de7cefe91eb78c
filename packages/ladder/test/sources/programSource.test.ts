import { describe, expect, it } from "vitest";
import {
  type ProgramSource,
  type RunnableSource,
  repairedBanner,
  runScan,
  programSources,
  sourceLabel,
  splitRunnable,
  unreadableBanner,
  unreadableNote,
} from "../../src/index";

const rung = { id: "r", branches: [[]], outputs: [] };
const source = (name: string, program: unknown): ProgramSource => ({
  projectId: null,
  projectName: null,
  name,
  program,
  updatedAt: "",
});

describe("splitRunnable", () => {
  // Runnable, and whether the page is told of a repair.
  it.each<[string, unknown, boolean, boolean]>([
    ["plain rungs", { tags: [], rungs: [rung] }, true, false],
    ["no tag list at all", { rungs: [rung] }, true, false],
    ["routines with rungs", { tags: [], routines: [{ name: "Main", rungs: [rung] }] }, true, false],
    ["empty routines fall back to rungs", { tags: [], routines: [], rungs: [rung] }, true, false],
    ["a rung with logic of an unknown kind", { rungs: [{ logic: {}, branches: [], outputs: [] }] }, true, true],
    ["not JSON", null, false, false],
    ["a list", [rung], false, false],
    ["tags that are not a list", { tags: {}, rungs: [rung] }, true, true],
    [
      "a rung with only logic",
      { tags: [], rungs: [{ logic: { kind: "series", children: [] }, outputs: [] }] },
      true,
      false,
    ],
    ["a rung without outputs", { tags: [], rungs: [{ branches: [] }] }, true, false],
    ["a leg that is not a list", { tags: [], rungs: [{ branches: [{}], outputs: [] }] }, true, true],
    ["a routine without rungs", { tags: [], routines: [{ name: "Main" }], rungs: [rung] }, true, false],
    ["a routine that is not an object, and no rungs", { tags: [], routines: [null] }, true, true],
    ["rungs: [null]", { tags: [], rungs: [null, rung] }, true, true],
  ])("%s", (_, program, runnable, repaired) => {
    const { runnable: ok, broken } = splitRunnable([source("P", program)]);
    expect(ok.length).toBe(runnable ? 1 : 0);
    expect(broken.length).toBe(runnable ? 0 : 1);
    if (!runnable) return;
    const shown = ok[0] as RunnableSource;
    // What runs can be scanned, and the banner says what was repaired, or nothing.
    expect(() => runScan(shown.program, shown.program.tags, new Map(), 100)).not.toThrow();
    expect(repairedBanner(shown)).toMatch(repaired ? /^"P" was damaged and is shown repaired\. \S/ : /^$/);
  });

  it("keeps the order and gives a runnable program without tags an empty tag list", () => {
    const split = splitRunnable([
      source("a", { rungs: [] }),
      source("b", null),
      source("c", { tags: [], rungs: [] }),
      source("d", "x"),
    ]);
    expect(split.runnable.map((s) => s.name)).toEqual(["a", "c"]);
    expect(split.runnable[0]?.program.tags).toEqual([]);
    expect(split.broken.map((s) => s.name)).toEqual(["b", "d"]);
  });
});

describe("programSources", () => {
  it("parses each doc, names known projects and leaves a doc that is not JSON as null", () => {
    const sources = programSources(
      [
        { projectId: "p1", name: "Line", doc: '{"rungs":[],"tags":[]}', updatedAt: "t2" },
        { projectId: "gone", name: "Old", doc: "{broken", updatedAt: "t1" },
        { projectId: null, name: "Scratch", doc: "[]", updatedAt: "t0" },
      ],
      [{ id: "p1", name: "Press shop" }],
    );
    // A project id that names no project is never shown.
    expect(sources.map(sourceLabel)).toEqual(["Press shop, Line", "Old", "Scratch (scratch)"]);
    expect(sources.map((s) => s.projectName)).toEqual(["Press shop", null, null]);
    expect(sources[0]?.program).toEqual({ rungs: [], tags: [] });
    expect(sources[1]?.program).toBeNull();
  });
});

describe("unreadable texts", () => {
  it.each<[string[], string, string]>([
    [[], "", ""],
    [
      ["Pump"],
      '"Pump" is saved against a project but could not be read, so it is not listed here. Open in Ladder and save again to repair the file.',
      "1 saved program could not be read and is not listed: Pump. Open it in Ladder and save again to repair the file.",
    ],
    [
      ["Pump", "Fan"],
      "2 saved programs could not be read, so they are not listed here: Pump, Fan. Open in Ladder and save again to repair the file.",
      "2 saved programs could not be read and are not listed: Pump, Fan. Open them in Ladder and save again to repair the file.",
    ],
  ])("%j", (names, note, banner) => {
    expect(unreadableNote(names)).toBe(note);
    expect(unreadableBanner(names)).toBe(banner);
  });
});
