import { describe, expect, it } from "vitest";
import {
  type DragPayload,
  type GapBox,
  type LadderProgram,
  dropOnNetwork,
  dropsAsOutput,
  gapAttribute,
  initialEditing,
  nearestGap,
  normaliseLoaded,
  readGapAttribute,
  renameNetwork,
  toggleCollapsed,
  routinesOf,
} from "../../src/index";
import { rungShape } from "../support/treeShape";
import { deepFreeze, el, program, rung } from "../support/build";

const box = (i: number, left: number, top: number, width = 20, height = 66): GapBox => ({
  spot: { p: [], i },
  left,
  top,
  width,
  height,
});

describe("nearestGap", () => {
  // Two gaps on the top row and one on a branch leg 66 px lower.
  const gaps = [box(0, 0, 0), box(1, 200, 0), box(2, 40, 66)];

  it.each([
    { name: "the closest centre on the row", x: 180, y: 33, want: 1 },
    { name: "vertical distance weighs three times the horizontal", x: 60, y: 60, want: 0 },
    { name: "below the leg the leg wins", x: 50, y: 110, want: 2 },
    { name: "a pointer over the output column far right", x: 900, y: 40, want: 1 },
  ])("$name", ({ x, y, want }) => {
    expect(nearestGap(gaps, x, y)?.i).toBe(want);
  });

  it("skips gaps without a size and keeps the first on a tie", () => {
    expect(nearestGap([box(0, 100, 0, 0, 0), box(1, 0, 0), box(2, 0, 0)], 100, 33)?.i).toBe(1);
    expect(nearestGap([box(0, 0, 0, 0, 66)], 0, 0)).toBeUndefined();
    expect(nearestGap([], 0, 0)).toBeUndefined();
  });

  it("gives the same gap whatever the zoom, since boxes and pointer scale together", () => {
    const scale = (g: GapBox, k: number): GapBox => ({
      ...g,
      left: g.left * k,
      top: g.top * k,
      width: g.width * k,
      height: g.height * k,
    });
    for (const k of [0.5, 1, 1.5, 2]) {
      expect(
        nearestGap(
          gaps.map((g) => scale(g, k)),
          60 * k,
          60 * k,
        )?.i,
      ).toBe(0);
    }
  });
});

describe("gap attribute", () => {
  it("reads back what it writes", () => {
    expect(readGapAttribute(gapAttribute({ p: [0, 2, 1], i: 3 }))).toEqual({ p: [0, 2, 1], i: 3 });
  });

  it.each([null, "", "XIC", "{", '{"p":[],"i":-1}', '{"p":["a"],"i":0}', '{"p":[1.5],"i":0}', "[1]", "null"])(
    "rejects %j",
    (text) => {
      expect(readGapAttribute(text)).toBeUndefined();
    },
  );
});

describe("dropping on a network", () => {
  const start = (): LadderProgram =>
    deepFreeze(
      normaliseLoaded(
        program(
          [],
          [
            rung("n1", [[el("a", "XIC", "A"), el("b", "XIC", "B")]], [el("m", "OTE", "Motor")]),
            rung("n2", [[el("c", "XIC", "C")]], []),
          ],
        ),
      ),
    );
  const rungs = (p: LadderProgram) => routinesOf(p)[0]!.rungs;
  const shapeOf = (p: LadderProgram, id: string) => rungShape(rungs(p).find((r) => r.id === id));
  const coils = (p: LadderProgram, id: string) =>
    rungs(p)
      .find((r) => r.id === id)!
      .outputs.map((o) => o.tag || o.type);

  it("a palette contact goes into the gap, a palette coil among the outputs", () => {
    const contact = dropOnNetwork(
      start(),
      initialEditing,
      { kind: "new", type: "XIO" },
      { rungId: "n1", gap: { p: [], i: 1 } },
    );
    expect(shapeOf(contact.program, "n1")).toBe("A XIO B");
    const coil = dropOnNetwork(start(), initialEditing, { kind: "new", type: "OTL" }, { rungId: "n2", output: true });
    expect(coils(coil.program, "n2")).toEqual(["OTL"]);
    expect(shapeOf(coil.program, "n2")).toBe("C");
  });

  it("without a gap a contact goes first in the top series", () => {
    const result = dropOnNetwork(
      start(),
      initialEditing,
      { kind: "new", type: "XIC" },
      { rungId: "n2", gap: undefined },
    );
    expect(shapeOf(result.program, "n2")).toBe("XIC C");
  });

  it("a dragged contact moves to another network, a dragged coil moves to its outputs", () => {
    const contact: DragPayload = { kind: "element", rungId: "n1", elementId: "a", type: "XIC", isOutput: false };
    const moved = dropOnNetwork(start(), initialEditing, contact, { rungId: "n2", gap: { p: [], i: 1 } });
    expect([shapeOf(moved.program, "n1"), shapeOf(moved.program, "n2")]).toEqual(["B", "C A"]);
    const coil: DragPayload = { kind: "element", rungId: "n1", elementId: "m", type: "OTE", isOutput: true };
    const coilMoved = dropOnNetwork(start(), initialEditing, coil, { rungId: "n2", output: true });
    expect([coils(coilMoved.program, "n1"), coils(coilMoved.program, "n2")]).toEqual([[], ["Motor"]]);
  });

  it("a network payload changes nothing", () => {
    const before = start();
    const result = dropOnNetwork(
      before,
      initialEditing,
      { kind: "rung", rungId: "n2" },
      { rungId: "n1", gap: { p: [], i: 0 } },
    );
    expect(result.program).toBe(before);
  });

  it.each<[DragPayload, boolean]>([
    [{ kind: "new", type: "OTE" }, true],
    [{ kind: "new", type: "TON" }, true],
    [{ kind: "new", type: "XIO" }, false],
    [{ kind: "new", type: "XIC" }, false],
    [{ kind: "element", rungId: "n1", elementId: "m", type: "OTE", isOutput: true }, true],
    [{ kind: "element", rungId: "n1", elementId: "a", type: "XIC", isOutput: false }, false],
    [{ kind: "rung", rungId: "n1" }, false],
  ])("the output column takes %j itself: %s", (payload, want) => {
    expect(dropsAsOutput(payload)).toBe(want);
  });
});

describe("network title", () => {
  const start = () =>
    deepFreeze(normaliseLoaded(program([], [rung("n1", [[el("a", "XIC", "A")]], []), rung("n2", [], [])])));
  const comments = (p: LadderProgram) => routinesOf(p)[0]!.rungs.map((r) => r.comment);

  it.each([
    { text: "  Motor start  ", want: ["Motor start", undefined] },
    { text: "   ", want: [undefined, undefined] },
  ])("renaming with $text", ({ text, want }) => {
    const named = renameNetwork(start(), initialEditing, "n1", "Old").program;
    expect(comments(renameNetwork(named, initialEditing, "n1", text).program)).toEqual(want);
  });

  it("a collapsed network opens when it takes a drop, and stays closed for a network payload", () => {
    const closed = toggleCollapsed(initialEditing, "n2");
    expect(closed.collapsed).toEqual(["n2"]);
    expect(toggleCollapsed(closed, "n2").collapsed).toEqual([]);
    const dropped = dropOnNetwork(start(), closed, { kind: "new", type: "XIC" }, { rungId: "n2", gap: undefined });
    expect(dropped.editing.collapsed).toEqual([]);
    const rungDrop = dropOnNetwork(start(), closed, { kind: "rung", rungId: "n1" }, { rungId: "n2", gap: undefined });
    expect(rungDrop.editing.collapsed).toEqual(["n2"]);
  });
});
