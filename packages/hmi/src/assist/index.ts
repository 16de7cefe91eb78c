export * from "./layoutFromTagTable";
export * from "./vagueRequest";
export * from "./applyResult";
