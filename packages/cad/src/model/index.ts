export * from "./types";
export * from "./layers";
export * from "./ids";
export * from "./points";
