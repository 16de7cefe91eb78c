import fc from "fast-check";
import { describe, expect, it } from "vitest";
import {
  type LogicNode,
  type TreePath,
  addLeg,
  dissolveBranch,
  elementNode,
  growBranch,
  insertNode,
  moveNode,
  normaliseTree,
  parallelNode,
  removeAt,
  seriesNode,
  shrinkBranch,
  updateElement,
  wrapInBranch,
} from "../../src/index";
import { deepFreeze } from "../support/build";
import { RUN_BUDGET } from "../support/runBudget";

const leaf = fc
  .record({ type: fc.constantFrom("XIC", "XIO", "ONS"), tag: fc.constantFrom("a", "b", "c", "d") })
  .map(({ type, tag }) => elementNode(type, tag));

const { node } = fc.letrec<{ node: LogicNode; series: LogicNode; parallel: LogicNode; leaf: LogicNode }>((tie) => ({
  node: fc.oneof({ depthSize: "small" }, tie("leaf"), tie("series"), tie("parallel")),
  leaf,
  series: fc.array(tie("node"), { maxLength: 3 }).map((children) => seriesNode(children)),
  parallel: fc.array(tie("node"), { maxLength: 3 }).map((children) => parallelNode(children)),
}));

const rootArb = fc.array(node, { maxLength: 4 }).map((children) => normaliseTree(seriesNode(children)));

function allPaths(n: LogicNode, prefix: TreePath = []): TreePath[] {
  if (n.kind === "el") return [prefix];
  return [prefix, ...n.children.flatMap((child, i) => allPaths(child, [...prefix, i]))];
}

function allIds(n: LogicNode): string[] {
  return n.kind === "el" ? [n.id] : [n.id, ...n.children.flatMap(allIds)];
}

type Op = { readonly name: string; readonly a: number; readonly b: number; readonly c: number };

const opArb = fc.record({
  name: fc.constantFrom("insert", "remove", "wrap", "addLeg", "update", "grow", "shrink", "move", "dissolve"),
  a: fc.nat(),
  b: fc.nat(),
  c: fc.integer({ min: -1, max: 5 }),
});

function apply(root: LogicNode, op: Op): LogicNode {
  const paths = allPaths(root);
  const pick = (k: number): TreePath => paths[k % paths.length] as TreePath;
  const side = op.c % 2 === 0 ? "left" : "right";
  switch (op.name) {
    case "insert":
      return insertNode(root, pick(op.a), op.c, elementNode("XIC", "n"));
    case "remove":
      return removeAt(root, pick(op.a));
    case "wrap":
      return wrapInBranch(root, pick(op.a), op.b % 4, op.c);
    case "addLeg":
      return addLeg(root, pick(op.a));
    case "update": {
      const ids = allIds(root);
      return updateElement(root, ids[op.a % ids.length] as string, { tag: "u" });
    }
    case "grow":
      return growBranch(root, pick(op.a), side);
    case "shrink":
      return shrinkBranch(root, pick(op.a), side);
    case "move":
      return moveNode(root, pick(op.a), pick(op.b), op.c);
    default:
      return dissolveBranch(root, pick(op.a));
  }
}

describe("tree operations", () => {
  it("keep ids unique, leave their input untouched, and give normal forms rooted in a series", RUN_BUDGET, () => {
    fc.assert(
      fc.property(rootArb, fc.array(opArb, { maxLength: 12 }), (start, ops) => {
        let root = start;
        for (const op of ops) {
          const before = JSON.stringify(root);
          deepFreeze(root);
          const next = apply(root, op);
          expect(JSON.stringify(root)).toBe(before);
          const ids = allIds(next);
          expect(new Set(ids).size).toBe(ids.length);
          expect(next.kind).toBe("series");
          expect(normaliseTree(next)).toBe(next);
          root = next;
        }
      }),
      { numRuns: 300 },
    );
  });

  it("normalising is idempotent on any tree", RUN_BUDGET, () => {
    fc.assert(
      fc.property(node, (tree) => {
        const once = normaliseTree(tree);
        expect(normaliseTree(once)).toBe(once);
      }),
      { numRuns: 500 },
    );
  });
});
