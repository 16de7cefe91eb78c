export * from "./errors";
export type { Token, TagRefSource } from "./tokens";
export type { ExprNode, ExprValue } from "./syntax";
export * from "./parser";
export * from "./evaluate";
export * from "./tagSpace";
export * from "./bindings";
export { FUNCTIONS } from "./functions";
export * from "./tagSlots";
