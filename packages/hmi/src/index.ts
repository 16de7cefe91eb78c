// The HMI core: application model, expression language, symbols, alarms and trends.
// Shared by the designer and the stand-alone panel runtime, so it imports little.

export * from "./model/index";
export * from "./expr/index";
export * from "./alarms/index";
export * from "./trends/index";
export * from "./symbols/index";
export * from "./runtime/index";
export * from "./render/index";
export * from "./designer/index";
export * from "./panel/index";
export * from "./generate/index";
export * from "./assist/index";
