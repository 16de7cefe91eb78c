export * from "./history";
export * from "./screenEdits";
export * from "./drag";
export * from "./symbolImport";
