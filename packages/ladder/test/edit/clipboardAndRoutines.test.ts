import { describe, expect, it } from "vitest";
import {
  type LadderProgram,
  addRoutine,
  copyInstruction,
  copyNetwork,
  cutInstruction,
  cutNetwork,
  declareTag,
  deleteNetwork,
  deleteRoutine,
  deleteRoutineConfirm,
  dockRoutine,
  duplicateNetwork,
  duplicateRoutineNotice,
  elementsOf,
  initialEditing,
  moveInstruction,
  normaliseLoaded,
  openRoutine,
  paste,
  popOutRoutine,
  renameRoutine,
  routinesOf,
  toLogicTree,
} from "../../src/index";
import { rungShape } from "../support/treeShape";
import { deepFreeze, el, program, rung, tag } from "../support/build";

const twoRoutines = () =>
  deepFreeze(
    normaliseLoaded(
      program([tag("Run")], [], {
        routines: [
          {
            id: "main",
            name: "Main",
            rungs: [
              rung(
                "n1",
                [[el("a", "XIC", "A"), el("q", "EQU", "Speed", { operand: "10" })]],
                [el("m", "OTE", "Motor")],
              ),
              rung("n2", [[el("b", "XIC", "B")]], []),
            ],
          },
          { id: "sub", name: "Routine1", rungs: [rung("s1", [[el("c", "XIC", "C")]], [el("k", "OTE", "K")])] },
        ],
      }),
    ),
  );
const rungsIn = (p: LadderProgram, i: number) => routinesOf(p)[i]!.rungs;

describe("clipboard", () => {
  it("copying an EQU with an operand and pasting it into another network keeps the operand with a fresh id", () => {
    const start = twoRoutines();
    const copied = copyInstruction(start, initialEditing, "q");
    expect(copied.status).toBe("Instruction copied.");
    const pasted = paste(start, initialEditing, copied.clipboard, "n2");
    expect(pasted.status).toBe("Instruction pasted.");
    const placed = elementsOf(toLogicTree(rungsIn(pasted.program, 0)[1]!));
    expect(placed.map((n) => [n.type, n.tag, n.operand])).toEqual([
      ["XIC", "B", undefined],
      ["EQU", "Speed", "10"],
    ]);
    expect(placed[1]?.id).not.toBe("q");
  });

  it("a copied coil pastes into the coils; a cut instruction leaves its network", () => {
    const start = twoRoutines();
    const cut = cutInstruction(start, initialEditing, "m");
    expect(rungsIn(cut.program, 0)[0]?.outputs).toEqual([]);
    const pasted = paste(cut.program, initialEditing, cut.clipboard, "n2");
    expect(rungsIn(pasted.program, 0)[1]?.outputs.map((o) => o.tag)).toEqual(["Motor"]);
  });

  it("networks: copy pastes a clone after the given network, cut removes without asking, duplicate clones in place", () => {
    const start = twoRoutines();
    const copied = copyNetwork(start, initialEditing, "n1");
    expect(copied.status).toBe("Network copied.");
    const pasted = paste(start, initialEditing, copied.clipboard, "n2");
    const rungs = rungsIn(pasted.program, 0);
    expect(rungs.map(rungShape)).toEqual(["A Speed", "B", "A Speed"]);
    expect(rungs[2]?.id).not.toBe("n1");
    const cut = cutNetwork(start, initialEditing, "n1");
    expect(cut.status).toBe("Network cut. Paste it wherever you need it.");
    expect(rungsIn(cut.program, 0).map((r) => r.id)).toEqual(["n2"]);
    const duplicated = duplicateNetwork(start, initialEditing, "n1");
    expect(duplicated.status).toBe("Network duplicated.");
    expect(rungsIn(duplicated.program, 0).map(rungShape)).toEqual(["A Speed", "A Speed", "B"]);
  });

  it.each([
    ["nothing copied", undefined, twoRoutines(), "Nothing has been copied yet."],
    [
      "an instruction with no network to take it",
      { kind: "element" as const, element: el("x", "XIC", "X"), isOutput: false },
      program([], []),
      "Add a network first.",
    ],
  ])("paste with %s only shows a status", (_what, clipboard, start, status) => {
    const result = paste(start, initialEditing, clipboard);
    expect(result.program).toBe(start);
    expect(result.status).toBe(status);
  });
});

describe("moving by drag and drop", () => {
  it("a coil dropped on another network of the routine joins its coils and is selected", () => {
    const result = moveInstruction(
      twoRoutines(),
      initialEditing,
      { id: "m", rungId: "n1" },
      { rungId: "n2", output: true },
    );
    expect(rungsIn(result.program, 0).map((r) => r.outputs.map((o) => o.id))).toEqual([[], ["m"]]);
    expect(result.editing.selection).toEqual(["m"]);
  });

  it("an instruction moves within its network and into another of the same routine", () => {
    const within = moveInstruction(
      twoRoutines(),
      initialEditing,
      { id: "a", rungId: "n1" },
      { rungId: "n1", path: [], index: 2 },
    );
    expect(rungShape(rungsIn(within.program, 0)[0])).toBe("Speed A");
    const across = moveInstruction(
      twoRoutines(),
      initialEditing,
      { id: "a", rungId: "n1" },
      { rungId: "n2", path: [], index: 0 },
    );
    expect(rungsIn(across.program, 0).map(rungShape)).toEqual(["Speed", "A B"]);
    expect(across.editing.selection).toEqual(["a"]);
  });

  it.each([
    ["onto a network of another routine", { rungId: "s1", path: [] as number[], index: 0 }],
    ["a coil onto its own network", { rungId: "n1", output: true as const }],
    ["onto its own place", { rungId: "n1", path: [] as number[], index: 1 }],
  ])("a drop %s changes nothing", (_what, target) => {
    const start = twoRoutines();
    const id = "output" in target ? "m" : "a";
    expect(moveInstruction(start, initialEditing, { id, rungId: "n1" }, target).program).toBe(start);
  });
});

describe("declaring a tag", () => {
  it.each([
    ["Start", {}, { name: "Start", type: "BOOL", value: 0 }],
    ["T1.DN", { type: "TIMER" as const }, { name: "T1", type: "TIMER", value: 0 }],
    [" Stop ", { device: "PUSHBUTTON_NC" as const, isInput: true }, { name: "Stop", value: 1, isInput: true }],
  ])("%s declares its base name", (text, properties, expected) => {
    const p = declareTag(twoRoutines(), text, properties);
    expect(p.tags.at(-1)).toMatchObject(expected);
    expect(p.tags.at(-1)?.address).toBeUndefined();
  });

  it.each(["", "  .DN", "Run"])("%j declares nothing", (text) => {
    const start = twoRoutines();
    expect(declareTag(start, text)).toBe(start);
  });
});

describe("routines", () => {
  it("add takes the smallest free number and becomes active", () => {
    const result = addRoutine(twoRoutines(), initialEditing);
    const added = routinesOf(result.program).at(-1)!;
    expect(added.name).toBe("Routine2");
    expect(result.editing.activeRoutineId).toBe(added.id);
    expect(result.program.rungs).toBe(routinesOf(result.program)[0]?.rungs);
  });

  it.each([
    ["routine1 for Main is refused (case ignored)", "main", "routine1", "Main", duplicateRoutineNotice],
    ["an empty text changes nothing", "sub", "   ", "Routine1", undefined],
    ["a new name is trimmed", "sub", "  Fill  ", "Fill", undefined],
  ])("rename: %s", (_what, id, text, expected, notice) => {
    const result = renameRoutine(twoRoutines(), initialEditing, id, text);
    expect(routinesOf(result.program).find((r) => r.id === id)?.name).toBe(expected);
    expect(result.notice?.text).toBe(notice);
  });

  it("delete never takes the first routine, asks for one with networks and falls back to the first", () => {
    const start = twoRoutines();
    expect(deleteRoutine(start, initialEditing, "main").program).toBe(start);
    expect(deleteRoutineConfirm(routinesOf(start)[1]!)).toEqual({
      title: "Delete “Routine1”?",
      body: "It holds 1 network, which go with it.",
      confirmLabel: "Delete routine",
      danger: true,
    });
    expect(deleteRoutineConfirm({ id: "x", name: "X", rungs: [] })).toBeNull();
    const result = deleteRoutine(start, { ...initialEditing, activeRoutineId: "sub", openTabs: ["sub"] }, "sub");
    expect(routinesOf(result.program).map((r) => r.id)).toEqual(["main"]);
    expect(result.editing.activeRoutineId).toBeNull();
    expect(result.editing.openTabs).toEqual([]);
  });

  it("deleting a network in a routine's own window removes it from that routine", () => {
    const result = deleteNetwork(twoRoutines(), initialEditing, "s1");
    expect(rungsIn(result.program, 1)).toEqual([]);
    expect(rungsIn(result.program, 0)).toHaveLength(2);
  });

  it("open, pop out and dock move the routine between tabs and windows", () => {
    const p = twoRoutines();
    const opened = openRoutine({ ...initialEditing, selection: ["a"] }, "sub");
    expect(opened).toMatchObject({ openTabs: ["sub"], activeRoutineId: "sub", selection: [], treeView: "routine" });
    const popped = popOutRoutine(p, opened, "sub");
    expect(popped).toMatchObject({ openTabs: [], poppedOut: ["sub"], activeRoutineId: "main" });
    expect(dockRoutine(popped, "sub")).toMatchObject({ openTabs: ["sub"], poppedOut: [], activeRoutineId: "sub" });
  });
});
