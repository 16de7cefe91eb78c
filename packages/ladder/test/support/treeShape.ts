// Rung trees drawn as text for assertions: series "a b", branches "[a | b]", each
// instruction by its tag (or its type when it has none).

import type { LogicNode } from "../../src/model/logicNode";
import type { Rung } from "../../src/model/program";
import { toLogicTree } from "../../src/model/toLogicTree";

export function shape(node: LogicNode): string {
  if (node.kind === "el") return node.tag || node.type;
  if (node.kind === "parallel") return `[${node.children.map(shape).join(" | ")}]`;
  return node.children.map(shape).join(" ");
}

export const rungShape = (r: Rung | undefined): string => (r ? shape(toLogicTree(r)) : "missing");
