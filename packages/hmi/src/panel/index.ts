export * from "./panelFile";
export * from "./applicationFile";
export * from "./panelApp";
export * from "./boot";
export * from "./runtimeCheck";
