export * from "./symbols";
export * from "./sheetSizes";
export * from "./titleBlock";
export * from "./templates";
