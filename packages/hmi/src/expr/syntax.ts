// The syntax tree of an expression.

import type { TagRefSource } from "./tokens";

export type ExprValue = number | string | boolean | null;

export type ExprNode =
  | { readonly type: "literal"; readonly value: number | string | boolean }
  | { readonly type: "tag"; readonly source: TagRefSource; readonly name: string }
  | { readonly type: "unary"; readonly op: "!" | "-"; readonly operand: ExprNode }
  | { readonly type: "binary"; readonly op: string; readonly left: ExprNode; readonly right: ExprNode }
  | { readonly type: "conditional"; readonly condition: ExprNode; readonly then: ExprNode; readonly else: ExprNode }
  | { readonly type: "call"; readonly name: string; readonly args: readonly ExprNode[] };
