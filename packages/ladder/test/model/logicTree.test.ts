import { describe, expect, it } from "vitest";
import {
  type LogicNode,
  addLeg,
  dissolveBranch,
  elementNode,
  elementsOf,
  growBranch,
  insertNode,
  moveNode,
  nodeAt,
  normaliseTree,
  parallelNode,
  pathOf,
  removeAt,
  removeNode,
  seriesNode,
  shrinkBranch,
  toLogicTree,
  updateElement,
  wrapInBranch,
} from "../../src/index";
import { deepFreeze, el, rung } from "../support/build";

/** A tree's shape as text: series (a b), parallel [a | b], elements by tag. */
function shape(node: LogicNode): string {
  switch (node.kind) {
    case "el":
      return node.tag;
    case "series":
      return `(${node.children.map(shape).join(" ")})`;
    case "parallel":
      return `[${node.children.map(shape).join(" | ")}]`;
  }
}

const x = (tag: string) => elementNode("XIC", tag);

describe("toLogicTree", () => {
  it.each([
    [[[]], "()"],
    [[[el("e1", "XIC", "a"), el("e2", "XIO", "b")]], "(a b)"],
    [[[el("e1", "XIC", "a")], [], [el("e2", "XIC", "b")]], "([(a) | (b)])"],
  ])("builds %j as %s", (branches, expected) => {
    expect(shape(toLogicTree(rung("r", branches, [])))).toBe(expected);
  });

  it("keeps element ids and fields, and gives an element without id an e id", () => {
    const tree = toLogicTree(
      rung("r", [[el("e1", "GRT", "Level", { operand: "80" }), { type: "XIC", tag: "b" } as never]], []),
    );
    const [first, second] = elementsOf(tree);
    expect(first).toEqual({ kind: "el", id: "e1", type: "GRT", tag: "Level", operand: "80" });
    expect(second?.id).toMatch(/^e[0-9a-z]+$/);
  });

  it("builds a rung's tree once, so ids stay the same scan after scan", () => {
    const r = rung("r", [[{ type: "ONS", tag: "a" } as never], [el("e2", "XIC", "b")]], []);
    const first = toLogicTree(r);
    expect(toLogicTree(r)).toBe(first);
    expect(toLogicTree({ ...r })).not.toBe(first);
  });

  it("gives the stored logic when the rung has one", () => {
    const logic = seriesNode([x("a")]);
    expect(toLogicTree(rung("r", [[el("e9", "XIC", "z")]], [], { logic }))).toBe(logic);
    expect(shape(toLogicTree({ id: "r", outputs: [] } as never))).toBe("()");
  });
});

describe("tree queries", () => {
  const a = x("a");
  const b = x("b");
  const leg = seriesNode([b]);
  const branch = parallelNode([seriesNode([a]), leg]);
  const root = seriesNode([branch, x("c")]);

  it("finds nodes by path and paths by id, depth first", () => {
    expect(nodeAt(root, [0, 1, 0])).toBe(b);
    expect(nodeAt(root, [1, 0])).toBeUndefined();
    expect(nodeAt(root, [5])).toBeUndefined();
    expect(pathOf(root, leg.id)).toEqual([0, 1]);
    expect(pathOf(root, root.id)).toEqual([]);
    expect(pathOf(root, "nope")).toBeUndefined();
    expect(elementsOf(root).map((e) => e.tag)).toEqual(["a", "b", "c"]);
  });
});

describe("normaliseTree", () => {
  it.each<[string, () => LogicNode, string]>([
    ["keeps a bypass wire beside a leg", () => parallelNode([seriesNode(), seriesNode([x("a")])]), "[() | (a)]"],
    ["unwraps a one-leg branch to its element", () => parallelNode([seriesNode([x("a")])]), "a"],
    ["splices nested series", () => seriesNode([seriesNode([x("a"), x("b")]), x("c")]), "(a b c)"],
    ["splices nested branches", () => parallelNode([parallelNode([x("a"), x("b")]), x("c")]), "[a | b | c]"],
    ["removes a branch of wires only", () => seriesNode([x("a"), parallelNode([seriesNode(), seriesNode()])]), "(a)"],
    [
      "splices a one-leg branch's series into its series",
      () => seriesNode([x("a"), parallelNode([seriesNode([x("b"), x("c")])])]),
      "(a b c)",
    ],
  ])("%s", (_, make, expected) => {
    const tree = deepFreeze(make());
    const normal = normaliseTree(tree);
    expect(shape(normal)).toBe(expected);
    expect(normaliseTree(normal)).toBe(normal);
  });
});

describe("tree edits", () => {
  it("insertNode clamps the index and ignores a path that is not a container", () => {
    const root = deepFreeze(seriesNode([x("a")]));
    expect(shape(insertNode(root, [], 99, x("b")))).toBe("(a b)");
    expect(shape(insertNode(root, [], -3, x("b")))).toBe("(b a)");
    expect(insertNode(root, [0], 0, x("b"))).toBe(root);
  });

  it("removeAt and removeNode take a node out and normalise what is left", () => {
    const b = x("b");
    const root = deepFreeze(seriesNode([x("a"), parallelNode([seriesNode([b]), seriesNode([x("c")])])]));
    expect(shape(removeAt(root, [1, 0]))).toBe("(a c)");
    expect(shape(removeNode(root, b.id))).toBe("(a [() | (c)])");
    expect(removeNode(root, root.id)).toBe(root);
    expect(removeNode(root, "missing")).toBe(root);
    expect(shape(removeAt(root, []))).toBe("()");
    expect(removeAt(root, [7])).toBe(root);
  });

  it("wrapInBranch puts one element in a leg beside an empty wire", () => {
    const root = deepFreeze(seriesNode([x("a"), x("b"), x("c")]));
    expect(shape(wrapInBranch(root, [], 1, 1))).toBe("(a [(b) | ()] c)");
    expect(shape(wrapInBranch(root, [], 2, 0))).toBe("([(a b c) | ()])");
    expect(wrapInBranch(root, [], 5, 6)).toBe(root);
    expect(wrapInBranch(root, [0], 0, 0)).toBe(root);
  });

  it("wrapInBranch over a whole branch flattens into three legs, the last a wire", () => {
    const root = deepFreeze(seriesNode([parallelNode([seriesNode([x("a")]), seriesNode([x("b")])])]));
    expect(shape(wrapInBranch(root, [], 0, 0))).toBe("([(a) | (b) | ()])");
  });

  it("addLeg appends a wire to a branch and nothing else", () => {
    const root = deepFreeze(seriesNode([parallelNode([seriesNode([x("a")]), seriesNode([x("b")])])]));
    expect(shape(addLeg(root, [0]))).toBe("([(a) | (b) | ()])");
    expect(addLeg(root, [])).toBe(root);
  });

  it("updateElement merges fields into an element, never into a container", () => {
    const a = elementNode("GRT", "Level", { operand: "80" });
    const root = deepFreeze(seriesNode([a]));
    const next = updateElement(root, a.id, { operand: "90", tag: "Tank" });
    expect(nodeAt(next, [0])).toEqual({ ...a, operand: "90", tag: "Tank" });
    expect(updateElement(root, root.id, { tag: "x" })).toBe(root);
    expect(updateElement(root, "nope", { tag: "x" })).toBe(root);
  });

  it("growBranch takes in the neighbour; shrinkBranch lets the end node out", () => {
    const root = deepFreeze(seriesNode([x("a"), parallelNode([seriesNode([x("b")]), seriesNode([x("c")])]), x("d")]));
    expect(shape(growBranch(root, [1], "left"))).toBe("([(a b) | (c)] d)");
    expect(shape(growBranch(root, [1], "right"))).toBe("(a [(b d) | (c)])");
    const grown = growBranch(root, [1], "right");
    expect(growBranch(grown, [1], "right")).toBe(grown);
    expect(shape(shrinkBranch(grown, [1], "right"))).toBe("(a [(b) | (c)] d)");
    expect(shape(shrinkBranch(root, [1], "left"))).toBe("(a b [() | (c)] d)");
    const emptyFirst = deepFreeze(seriesNode([parallelNode([seriesNode(), seriesNode([x("c")])])]));
    expect(shrinkBranch(emptyFirst, [0], "left")).toBe(emptyFirst);
  });

  it("moveNode within one parent inserts at the index of the shortened list", () => {
    const root = deepFreeze(seriesNode([x("a"), x("b"), x("c"), x("d")]));
    expect(shape(moveNode(root, [1], [], 3))).toBe("(a c b d)");
    expect(shape(moveNode(root, [3], [], 0))).toBe("(d a b c)");
    expect(moveNode(root, [1], [], 1)).toBe(root);
    expect(moveNode(root, [1], [], 2)).toBe(root);
    expect(moveNode(root, [], [], 0)).toBe(root);
    expect(moveNode(root, [9], [], 0)).toBe(root);
  });

  it("moveNode into another container finds it again after the removal", () => {
    const root = deepFreeze(seriesNode([x("a"), parallelNode([seriesNode([x("b")]), seriesNode([x("c")])])]));
    expect(shape(moveNode(root, [0], [1, 1], 1))).toBe("([(b) | (c a)])");
    expect(moveNode(root, [1], [1, 0], 0)).toBe(root);
  });

  it("dissolveBranch lays the legs out in series, and drops an empty branch", () => {
    const root = deepFreeze(seriesNode([x("a"), parallelNode([seriesNode([x("b")]), x("c")])]));
    expect(shape(dissolveBranch(root, [1]))).toBe("(a b c)");
    expect(dissolveBranch(root, [0])).toBe(root);
    const empty = deepFreeze(seriesNode([x("a"), { kind: "parallel", id: "p", children: [] } as LogicNode]));
    expect(shape(dissolveBranch(empty, [1]))).toBe("(a)");
  });
});
