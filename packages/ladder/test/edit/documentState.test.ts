import { describe, expect, it } from "vitest";
import {
  commitEdit,
  editorReducer,
  elementsOf,
  historyLimit,
  initialEditing,
  normaliseLoaded,
  routinesOf,
  saveDigest,
  startDocument,
  startHistory,
  storedProgram,
  tagDigest,
  toLogicTree,
  undoEdit,
  redoEdit,
  type EditorDocument,
  type LadderProgram,
} from "../../src/index";
import { deepFreeze, el, program, rung, tag } from "../support/build";

const named = (n: number): LadderProgram => program([], [rung(`r${n}`, [], [])], { name: `p${n}` });

describe("undo history", () => {
  it("keeps 60 steps: the 61st edit drops the oldest, and undoing everything gives 60 redo steps", () => {
    let h = startHistory(named(0));
    for (let i = 1; i <= 61; i++) h = commitEdit(h, named(i));
    expect(h.undo).toHaveLength(historyLimit);
    expect(h.undo[0]?.name).toBe("p1");
    for (let i = 0; i < 61; i++) h = undoEdit(h);
    expect(h.program.name).toBe("p1");
    expect(h.redo).toHaveLength(60);
    expect(h.redo[0]?.name).toBe("p2");
    for (let i = 0; i < 60; i++) h = redoEdit(h);
    expect(h.program.name).toBe("p61");
  });

  it("a new edit clears redo; undo and redo on empty lists change nothing; an unchanged program is no step", () => {
    const start = startHistory(named(0));
    expect(undoEdit(start)).toBe(start);
    expect(redoEdit(start)).toBe(start);
    expect(commitEdit(start, start.program)).toBe(start);
    const undone = undoEdit(commitEdit(commitEdit(start, named(1)), named(2)));
    expect(undone.redo).toHaveLength(1);
    const branched = commitEdit(undone, named(3));
    expect(branched.redo).toEqual([]);
    expect(branched.undo.map((p) => p.name)).toEqual(["p0", "p1"]);
  });

  it("the reducer: undo clears the instruction selection, upload leaves no undo entry, rename is no step", () => {
    let doc = startDocument(named(0), "Mixer");
    doc = editorReducer(doc, { type: "change", change: () => named(1) });
    doc = editorReducer(doc, { type: "editing", editing: { ...initialEditing, selection: ["x"] } });
    doc = editorReducer(doc, { type: "undo" });
    expect(doc.history.program.name).toBe("p0");
    expect(doc.editing.selection).toEqual([]);
    doc = editorReducer(doc, { type: "upload", program: named(9) });
    expect(doc.history.program.name).toBe("p9");
    expect(doc.history.undo).toHaveLength(0);
    expect(doc.history.redo).toHaveLength(1);
    doc = editorReducer(doc, { type: "rename", name: "Line 2" });
    expect(doc.name).toBe("Line 2");
    expect(doc.history.redo).toHaveLength(1);
    expect(editorReducer(doc, { type: "clearHistory" }).history.redo).toEqual([]);
  });
});

describe("an import's name belongs to its undo step", () => {
  type Step = "import" | "edit" | "undo" | "redo" | "type a name";
  const act = (doc: EditorDocument, step: Step, n: number): EditorDocument => {
    switch (step) {
      case "import":
        return editorReducer(doc, { type: "import", program: named(n), name: "Imported", editing: initialEditing });
      case "edit":
        return editorReducer(doc, { type: "change", change: () => named(n) });
      case "type a name":
        return editorReducer(doc, { type: "rename", name: "Typed" });
      default:
        return editorReducer(doc, { type: step });
    }
  };

  it.each<[string, Step[], string, string]>([
    ["undo of the import", ["import", "undo"], "Mixer", "p0"],
    ["redo of the import", ["import", "undo", "redo"], "Imported", "p1"],
    ["undo of an edit after the import", ["import", "edit", "undo"], "Imported", "p1"],
    ["undo of both", ["import", "edit", "undo", "undo"], "Mixer", "p0"],
    ["undo of an edit before the import, after it was undone", ["edit", "import", "undo", "undo"], "Mixer", "p0"],
    ["a name typed after the import, then undo", ["import", "type a name", "undo"], "Mixer", "p0"],
    ["a name typed, then an ordinary undo", ["edit", "type a name", "undo"], "Typed", "p0"],
  ])("%s", (_, steps, name, program) => {
    let doc = startDocument(named(0), "Mixer");
    steps.forEach((step, i) => (doc = act(doc, step, i + 1)));
    expect([doc.name, doc.history.program.name]).toEqual([name, program]);
  });
});

describe("normalising a loaded program", () => {
  it("gives tags without an address the next free one in tag order and keeps given ones", () => {
    const loaded = normaliseLoaded(
      program(
        [
          tag("Start", "BOOL", { isInput: true }),
          tag("Stop", "BOOL", { isInput: true }),
          tag("Motor", "BOOL", { isOutput: true, address: "Q0.3" }),
          tag("Lamp", "BOOL", { isOutput: true }),
          tag("T1", "TIMER"),
        ],
        [],
      ),
    );
    expect(loaded.tags.map((t) => t.address)).toEqual(["I0.0", "I0.1", "Q0.3", "Q0.0", "T0"]);
  });

  it("makes ids unique with one set for the whole program and mirrors the entry routine", () => {
    const stored = deepFreeze(
      program([], [], {
        routines: [
          { id: "main", name: "Main", rungs: [rung("a", [[el("e1", "XIC")]], []), rung("a", [], [el("o1", "OTE")])] },
          { id: "sub", name: "Sub", rungs: [rung("b", [[el("e1", "XIC")]], [el("o1", "OTE")])] },
        ],
      }),
    );
    const loaded = normaliseLoaded(stored);
    const routines = routinesOf(loaded);
    const rungs = routines.flatMap((r) => r.rungs);
    expect(rungs[0]?.id).toBe("a");
    expect(rungs[2]?.id).toBe("b");
    const ids = rungs.flatMap((r) => [
      r.id,
      ...elementsOf(toLogicTree(r)).map((n) => n.id),
      ...r.outputs.map((o) => o.id),
    ]);
    expect(new Set(ids).size).toBe(ids.length);
    expect(loaded.rungs).toBe(routines[0]?.rungs);
  });

  it("reads a rung without outputs as having none, and a program without routines as one Main", () => {
    const loaded = normaliseLoaded({ name: "x", tags: [], rungs: [{ id: "r", branches: [] } as never] });
    expect(loaded.rungs[0]?.outputs).toEqual([]);
    expect(loaded.routines?.map((r) => r.name)).toEqual(["Main"]);
  });
});

describe("save digest", () => {
  const base = program(
    [tag("Start", "BOOL", { isInput: true, address: "I0.0" }), tag("T1", "TIMER", { preset: 5000, address: "T0" })],
    [rung("r1", [[el("e1", "XIC", "Start")]], [el("o1", "TON", "T1", { preset: 5000 })], { comment: "one" })],
  );
  const digest = (p: LadderProgram, name = "Mixer") => saveDigest(p, name);
  const changeTag = (i: number, extra: object): LadderProgram => ({
    ...base,
    tags: base.tags.map((t, j) => (j === i ? { ...t, ...extra } : t)),
  });

  it.each<[string, LadderProgram, string?]>([
    ["a tag's address", changeTag(0, { address: "I0.5" })],
    ["a tag's preset", changeTag(1, { preset: 2000 })],
    ["a tag's comment", changeTag(0, { comment: "green button" })],
    ["the scan rate", { ...base, scanMs: 250 }],
    ["a rung comment", { ...base, rungs: [{ ...base.rungs[0]!, comment: "two" }] }],
    ["the name field", base, "Mixer 2"],
  ])("changes with %s", (_what, changed, name) => {
    expect(digest(changed, name)).not.toBe(digest(base));
  });

  it("does not change with tag values or timer state a simulation writes", () => {
    expect(digest(changeTag(0, { value: 1 }))).toBe(digest(base));
    expect(digest(changeTag(1, { acc: 1200, tt: true, en: true }))).toBe(digest(base));
  });

  it("the tag digest follows presets and devices but not values", () => {
    expect(tagDigest(changeTag(1, { preset: 1 }).tags)).not.toBe(tagDigest(base.tags));
    expect(tagDigest(changeTag(0, { value: 1 }).tags)).toBe(tagDigest(base.tags));
  });

  it("the stored program carries the name field and clears runtime tag state", () => {
    const stored = storedProgram(changeTag(1, { acc: 1200, dn: true }), "Line 1");
    expect(stored.name).toBe("Line 1");
    expect(stored.tags[1]).toMatchObject({ acc: 0, dn: false, preset: 5000, address: "T0" });
  });
});
