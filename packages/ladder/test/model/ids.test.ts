import { describe, expect, it, vi } from "vitest";
import {
  elementsOf,
  ensureUniqueIds,
  newNodeId,
  seriesNode,
  elementNode,
  parallelNode,
  withUniqueIds,
} from "../../src/index";
import { el, program, rung } from "../support/build";

describe("newNodeId", () => {
  it("starts with e135761 when the page opens", async () => {
    vi.resetModules();
    const fresh = await import("../../src/model/nodeIds");
    expect(fresh.newNodeId("e")).toBe("e135761");
    expect(fresh.newNodeId()).toBe("n271522");
  });

  it("skips ids already in the registry", async () => {
    vi.resetModules();
    const fresh = await import("../../src/model/nodeIds");
    fresh.reserveNodeId("s135761");
    expect(fresh.newNodeId("s")).toBe("s271522");
  });
});

describe("ensureUniqueIds", () => {
  it("keeps the first of two equal rung ids and renews the second", () => {
    const used = new Set<string>();
    const first = rung("r1", [[el("e1", "XIC", "a")]], [el("o1", "OTE", "b")]);
    expect(ensureUniqueIds(first, used)).toBe(first);
    const second = ensureUniqueIds(
      rung("r1", [[el("e1", "XIC", "a"), { type: "XIC", tag: "c" } as never]], [el("o1", "OTE", "d")]),
      used,
    );
    expect(second.id).toMatch(/^r/);
    expect(second.id).not.toBe("r1");
    expect(second.branches[0]?.map((e) => e.id)).toEqual([expect.stringMatching(/^e/), expect.stringMatching(/^e/)]);
    expect(second.branches[0]?.[0]?.id).not.toBe("e1");
    expect(second.outputs[0]?.id).toMatch(/^o/);
    expect(new Set([...used]).size).toBe(used.size);
    expect(used.has(second.id)).toBe(true);
  });

  it("examines tree nodes by their kind's letter when the rung has logic", () => {
    const logic = {
      kind: "series",
      id: "dup",
      children: [
        {
          kind: "parallel",
          id: "dup",
          children: [
            { kind: "el", id: "", type: "XIC", tag: "a" },
            { kind: "el", id: "dup", type: "XIC", tag: "b" },
          ],
        },
      ],
    } as const;
    const fixed = ensureUniqueIds(rung("dup", [], [], { logic }), new Set());
    const ids = [
      fixed.id,
      fixed.logic?.id,
      ...(fixed.logic?.kind === "series" ? [fixed.logic.children[0]?.id] : []),
      ...elementsOf(fixed.logic!).map((e) => e.id),
    ];
    expect(ids[0]).toBe("dup");
    expect(ids.slice(1).map((id) => id?.charAt(0))).toEqual(["s", "p", "e", "e"]);
    expect(new Set(ids).size).toBe(ids.length);
  });

  it("never lets newNodeId hand out an id it adopted", () => {
    const taken = Array.from(
      { length: 50 },
      (_, i) => `e${(i + 1000).toString(36)}${(((i + 1000) % 100000) * 35761) % 100000}`,
    );
    const r = rung("rx", [taken.map((id) => el(id, "XIC", "a"))], []);
    ensureUniqueIds(r, new Set());
    const drawn = Array.from({ length: 2000 }, () => newNodeId("e"));
    for (const id of taken) expect(drawn).not.toContain(id);
  });
});

describe("withUniqueIds", () => {
  it("gives every rung, element and output of a program a distinct id, rungs mirroring the entry routine", () => {
    const shared = el("el1", "XIC", "a");
    const main = rung(
      "r1",
      [
        [shared, el("el2", "XIC", "b")],
        [el("el3", "XIC", "c"), shared],
      ],
      [el("el4", "OTE", "d")],
    );
    const p = withUniqueIds(
      program([], [], {
        routines: [
          { id: "m", name: "Main", rungs: [main] },
          { id: "s", name: "Sub", rungs: [main] },
        ],
      }),
    );
    const ids = p.routines!.flatMap((r) =>
      r.rungs.flatMap((g) => [g.id, ...g.branches.flat().map((e) => e.id), ...g.outputs.map((e) => e.id)]),
    );
    expect(ids).toHaveLength(12);
    expect(new Set(ids).size).toBe(12);
    expect(p.rungs).toBe(p.routines![0]!.rungs);
    expect(p.routines![0]!.rungs[0]!.branches[0]![0]!.id).toBe("el1");
  });

  it("hands back the same program when every id is already unique", () => {
    const p = program([], [rung("r1", [[el("e1", "XIC", "a")]], [el("o1", "OTE", "b")])]);
    expect(withUniqueIds(p)).toBe(p);
    const tree = seriesNode([parallelNode([seriesNode([elementNode("XIC", "a")])])]);
    const withLogic = program([], [rung("r2", [], [], { logic: tree })]);
    expect(withUniqueIds(withLogic)).toBe(withLogic);
  });
});
