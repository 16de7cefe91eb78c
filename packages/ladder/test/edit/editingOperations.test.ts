import { describe, expect, it } from "vitest";
import {
  type EditResult,
  type EditingState,
  type LadderProgram,
  type LogicNode,
  type Rung,
  addCoil,
  addNetwork,
  clickGap,
  cloneRung,
  deleteNetwork,
  deleteSelection,
  dragBranch,
  elementsOf,
  initialEditing,
  insertInstruction,
  moveBranchEdge,
  moveNetwork,
  normaliseLoaded,
  pathOf,
  placeFromPalette,
  removeInstruction,
  routinesOf,
  toLogicTree,
  updateInstruction,
  coilBranchHint,
  branchAddedHint,
  branchHowHint,
  branchStartHint,
} from "../../src/index";
import { rungShape } from "../support/treeShape";
import { deepFreeze, el, program, rung } from "../support/build";

const rungsOf = (p: LadderProgram) => routinesOf(p)[0]!.rungs;
const first = (p: LadderProgram) => rungsOf(p)[0];

const threeContacts = () =>
  deepFreeze(
    normaliseLoaded(
      program(
        [],
        [
          rung("n1", [[el("a", "XIC", "A"), el("b", "XIC", "B"), el("c", "XIC", "C")]], [el("m", "OTE", "Motor")]),
          rung("n2", [], []),
        ],
      ),
    ),
  );

function run(steps: Array<(p: LadderProgram, e: EditingState) => EditResult>, start = threeContacts()): EditResult {
  let result: EditResult = { program: start, editing: initialEditing };
  for (const step of steps) result = step(result.program, result.editing);
  return result;
}

describe("placing from the palette and the keys", () => {
  it("in an empty routine the first press adds a network, the second places on it", () => {
    const empty = program([], []);
    const once = placeFromPalette(empty, initialEditing, { kind: "instruction", type: "XIC" });
    expect(rungsOf(once.program)).toHaveLength(1);
    expect(rungShape(first(once.program))).toBe("");
    const twice = placeFromPalette(once.program, once.editing, { kind: "instruction", type: "XIC" });
    expect(rungShape(first(twice.program))).toBe("XIC");
  });

  it("with the caret in a network three presses place three contacts left to right, without opening the editor", () => {
    const gap = (p: LadderProgram) => ({ rungId: "n1", seriesId: toLogicTree(first(p)!).id, index: 1, path: [] });
    const result = run([
      (p, e) => clickGap(p, e, gap(p)),
      (p, e) => placeFromPalette(p, e, { kind: "instruction", type: "XIC" }),
      (p, e) => placeFromPalette(p, e, { kind: "instruction", type: "XIO" }),
      (p, e) => placeFromPalette(p, e, { kind: "instruction", type: "ONS" }),
    ]);
    expect(rungShape(first(result.program))).toBe("A XIC XIO ONS B C");
    expect(result.editing.editing).toBeNull();
    expect(result.editing.caret?.index).toBe(4);
  });

  it.each([
    ["after the selected contact", ["b"], null, 0, "A B XIC C"],
    ["into the insert target network", [], "n1", 0, "A B C XIC"],
    ["into the last network without a target", [], null, 1, ""],
  ])("places %s", (_what, selection, insertTarget, at, expected) => {
    const result = placeFromPalette(
      threeContacts(),
      { ...initialEditing, selection, insertTarget },
      { kind: "instruction", type: "XIC" },
    );
    expect(rungShape(rungsOf(result.program)[at])).toBe(expected || "XIC");
    expect(result.editing.editing).toBeNull();
  });

  describe("with a second routine in its own window", () => {
    const twoRoutines = () =>
      deepFreeze(
        normaliseLoaded(
          program([], [], {
            routines: [
              { id: "main", name: "Main", rungs: [rung("m1", [[el("a", "XIC", "A")]], [])] },
              { id: "sub", name: "Sub", rungs: [rung("s1", [[el("b", "XIC", "B")]], []), rung("s2", [], [])] },
            ],
          }),
        ),
      );
    const inWindow: Partial<EditingState> = { poppedOut: ["sub"], activeRoutineId: "main" };
    const caretAfterB = (p: LadderProgram) => {
      const rung = routinesOf(p)[1]!.rungs[0]!;
      return clickGap(
        p,
        { ...initialEditing, ...inWindow },
        { rungId: rung.id, seriesId: toLogicTree(rung).id, index: 1, path: [] },
      ).editing;
    };
    const shapes = (p: LadderProgram) =>
      routinesOf(p).map((r) => r.rungs.map((g) => [rungShape(g), ...g.outputs.map((o) => o.type)].join(" ").trim()));

    it.each<[string, (p: LadderProgram) => Partial<EditingState>, string, string[][]]>([
      ["the caret in the window's network", caretAfterB, "XIC", [["A"], ["B XIC", ""]]],
      ["a contact selected in the window", () => ({ ...inWindow, selection: ["b"] }), "XIO", [["A"], ["B XIO", ""]]],
      ["the window's network as target", () => ({ ...inWindow, insertTarget: "s2" }), "OTE", [["A"], ["B", "OTE"]]],
      ["nothing picked", () => inWindow, "XIC", [["A XIC"], ["B", ""]]],
      [
        "a target in a routine neither shown nor in a window",
        () => ({ insertTarget: "s2" }),
        "XIC",
        [["A XIC"], ["B", ""]],
      ],
    ])("places with %s", (_, picked, type, expected) => {
      const start = twoRoutines();
      const result = placeFromPalette(start, { ...initialEditing, ...picked(start) }, { kind: "instruction", type });
      expect(shapes(result.program)).toEqual(expected);
    });
  });

  it("an output-side type goes to the target's coils", () => {
    const result = placeFromPalette(threeContacts(), initialEditing, { kind: "instruction", type: "OTE" });
    expect(rungsOf(result.program)[1]?.outputs.map((o) => o.type)).toEqual(["OTE"]);
    expect(result.editing.editing).toBeNull();
  });

  it.each([
    ["no selection, no caret", initialEditing, branchHowHint, null],
    [
      "a caret",
      { ...initialEditing, caret: { rungId: "n1", seriesId: "s", index: 2, path: [] } },
      branchStartHint,
      { rungId: "n1", seriesId: "s", index: 2 },
    ],
    [
      "an anchor already set",
      { ...initialEditing, branchAnchor: { rungId: "n1", seriesId: "s", index: 1 } },
      null,
      null,
    ],
  ])("branch with %s", (_what, editing, hint, anchor) => {
    const start = threeContacts();
    const result = placeFromPalette(start, editing, { kind: "branch" });
    expect(result.hint).toBe(hint);
    expect(result.editing.branchAnchor).toEqual(anchor);
    expect(result.program).toBe(start);
  });
});

describe("branches", () => {
  it("branch around a selected contact wraps exactly it and the next a goes into the new leg", () => {
    const branched = placeFromPalette(threeContacts(), { ...initialEditing, selection: ["b"] }, { kind: "branch" });
    expect(branched.hint).toBe(branchAddedHint);
    expect(branched.editing.selection).toEqual([]);
    const result = placeFromPalette(branched.program, branched.editing, { kind: "instruction", type: "XIO" });
    expect(rungShape(first(result.program))).toBe("A [B | XIO] C");
  });

  it("a coil cannot be branched", () => {
    const start = threeContacts();
    const result = placeFromPalette(start, { ...initialEditing, selection: ["m"] }, { kind: "branch" });
    expect(result.hint).toBe(coilBranchHint);
    expect(result.program).toBe(start);
  });

  it("arming at gap 3 and clicking gap 1 wraps the children 1 and 2", () => {
    const start = threeContacts();
    const seriesId = toLogicTree(first(start)!).id;
    const gap = (index: number) => ({ rungId: "n1", seriesId, index, path: [] });
    const result = run(
      [
        (p, e) => clickGap(p, e, gap(3)),
        (p, e) => placeFromPalette(p, e, { kind: "branch" }),
        (p, e) => clickGap(p, e, gap(1)),
        (p, e) => placeFromPalette(p, e, { kind: "instruction", type: "XIO" }),
      ],
      start,
    );
    expect(rungShape(first(result.program))).toBe("A [B C | XIO]");
    expect(result.editing.branchAnchor).toBeNull();
  });

  it("a second click on the caret's own gap removes the caret; the same gap after arming only moves it", () => {
    const gap = { rungId: "n1", seriesId: "s", index: 1, path: [] };
    const once = clickGap(threeContacts(), initialEditing, gap);
    expect(clickGap(once.program, once.editing, gap).editing.caret).toBeNull();
    const armed = { ...initialEditing, branchAnchor: { rungId: "n1", seriesId: "s", index: 1 } };
    const start = threeContacts();
    const same = clickGap(start, armed, gap);
    expect(same.program).toBe(start);
    expect(same.editing.branchAnchor).toBeNull();
    expect(same.editing.caret).toEqual(gap);
  });

  it("a drag from gap 0 to gap 2 wraps the first two children, without caret or hint", () => {
    const result = dragBranch(threeContacts(), initialEditing, "n1", [], 2, 0);
    expect(rungShape(first(result.program))).toBe("[A B | ] C");
    expect(result.hint).toBeUndefined();
  });

  it("works on rungs stored as plain legs: the branch id from the drawn tree selects, grows and dissolves it", () => {
    const legs = deepFreeze(
      program([], [rung("r", [[el("a", "XIC", "A")], [el("b", "XIC", "B")]], [el("m", "OTE", "M")])], {}),
    );
    const tree = toLogicTree(first(legs)!);
    const branch = tree.kind === "series" ? tree.children[0]! : tree;
    expect(branch.kind).toBe("parallel");
    const dissolved = deleteSelection(legs, { ...initialEditing, selection: [branch.id] });
    expect(rungShape(first(dissolved.program))).toBe("A B");
    expect(dissolved.log?.text).toBe("Branch removed. The instructions that were inside it are still on the rung.");

    const wider = normaliseLoaded(program([], [rung("r", [[el("x", "XIC", "X")]], [])]));
    const wrapped = dragBranch(wider, initialEditing, "r", [], 0, 1).program;
    const withNext = insertInstruction(wrapped, initialEditing, "r", [], 1, "XIC").program;
    const grownTree = toLogicTree(first(withNext)!);
    const branchId = grownTree.kind === "series" ? grownTree.children[0]!.id : "";
    const grown = moveBranchEdge(withNext, initialEditing, "r", branchId, "grow", "right");
    expect(rungShape(first(grown.program))).toBe("[X XIC | ]");
    const shrunk = moveBranchEdge(grown.program, initialEditing, "r", branchId, "shrink", "right");
    expect(rungShape(first(shrunk.program))).toBe("[X | ] XIC");
  });

  it("Delete on two selected branches logs the count", () => {
    const p = dragBranch(
      dragBranch(threeContacts(), initialEditing, "n1", [], 0, 1).program,
      initialEditing,
      "n1",
      [],
      1,
      2,
    ).program;
    const tree = toLogicTree(first(p)!);
    const ids = tree.kind === "series" ? tree.children.filter((c) => c.kind === "parallel").map((c) => c.id) : [];
    expect(ids).toHaveLength(2);
    const result = deleteSelection(p, { ...initialEditing, selection: ids });
    expect(rungShape(first(result.program))).toBe("A B C");
    expect(result.log?.text).toBe("2 branches removed. Their instructions are still on the rung.");
  });
});

describe("instructions and coils", () => {
  it("insertInstruction and addCoil select the new instruction and open it in the editor", () => {
    const inserted = insertInstruction(threeContacts(), initialEditing, "n2", [], 0, "TON");
    expect(rungsOf(inserted.program)[1]?.outputs[0]).toMatchObject({ type: "TON", tag: "", preset: 5000 });
    expect(inserted.editing.editing?.type).toBe("TON");
    const contact = insertInstruction(threeContacts(), initialEditing, "n1", [], 0, "EQU");
    expect(rungShape(first(contact.program))).toBe("EQU A B C");
    expect(contact.editing.selection).toEqual([elementsOf(toLogicTree(first(contact.program)!))[0]?.id]);
    expect(contact.editing.editing?.type).toBe("EQU");
    const counted = addCoil(threeContacts(), initialEditing, "n2", "CTU");
    expect(counted.editing.selection).toEqual([rungsOf(counted.program)[1]?.outputs[0]?.id]);
    expect(counted.editing.editing?.preset).toBe(10);
  });

  it("updateInstruction writes tag and fields to a contact and to a coil", () => {
    let p = updateInstruction(threeContacts(), initialEditing, { id: "b", type: "XIO", tag: "Stop" }).program;
    p = updateInstruction(p, initialEditing, { id: "m", type: "OTL", tag: "Run" }).program;
    expect(rungShape(first(p))).toBe("A Stop C");
    expect(elementsOf(toLogicTree(first(p)!))[1]?.type).toBe("XIO");
    expect(first(p)?.outputs[0]).toMatchObject({ id: "m", type: "OTL", tag: "Run" });
  });

  it("removeInstruction drops the id from the selection and closes the editor showing it", () => {
    const editing = { ...initialEditing, selection: ["a", "b"], editing: { id: "b", type: "XIC", tag: "B" } };
    const result = removeInstruction(threeContacts(), editing, "b");
    expect(rungShape(first(result.program))).toBe("A C");
    expect(result.editing.selection).toEqual(["a"]);
    expect(result.editing.editing).toBeNull();
  });

  it("an id that is not found changes nothing", () => {
    const start = threeContacts();
    expect(removeInstruction(start, initialEditing, "nope").program).toBe(start);
    expect(updateInstruction(start, initialEditing, { id: "nope", type: "XIC", tag: "" }).program).toBe(start);
    expect(deleteNetwork(start, initialEditing, "nope").program).toBe(start);
  });
});

describe("networks", () => {
  const four = () =>
    program(
      [],
      ["w", "x", "y", "z"].map((id) => rung(id, [], [])),
    );
  const order = (p: LadderProgram) =>
    rungsOf(p)
      .map((r) => r.id)
      .join("");

  it.each([
    ["x", 3, "wyxz"],
    ["x", 1, "wxyz"],
    ["x", 2, "wxyz"],
    ["x", 0, "xwyz"],
    ["w", 4, "xyzw"],
  ])("moveNetwork(%s, %i) gives %s", (id, k, expected) => {
    expect(order(moveNetwork(four(), initialEditing, id, k).program)).toBe(expected);
  });

  it("addNetwork appends to the active routine and deleteNetwork clears the selected network", () => {
    const added = addNetwork(four(), initialEditing);
    expect(rungsOf(added.program)).toHaveLength(5);
    const deleted = deleteNetwork(four(), { ...initialEditing, selectedRung: "y" }, "y");
    expect(order(deleted.program)).toBe("wxz");
    expect(deleted.editing.selectedRung).toBeNull();
  });

  it("cloneRung gives every id a new one of its kind", () => {
    const start = threeContacts();
    const source = dragBranch(start, initialEditing, "n1", [], 0, 1).program;
    const original = first(source)!;
    const copy = cloneRung(original);
    const ids = (r: Rung) => {
      const out: string[] = [r.id, ...r.outputs.map((o) => o.id)];
      const walk = (n: LogicNode) => {
        out.push(n.id);
        if (n.kind !== "el") n.children.forEach(walk);
      };
      walk(toLogicTree(r));
      return out;
    };
    expect(ids(copy).filter((id) => ids(original).includes(id))).toEqual([]);
    expect(rungShape(copy)).toBe(rungShape(original));
    expect(copy.id.startsWith("r")).toBe(true);
    expect(pathOf(toLogicTree(copy), "a")).toBeUndefined();
  });
});
