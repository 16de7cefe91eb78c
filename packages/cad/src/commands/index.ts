export * from "./cadCommands";
export * from "./parseCoordinate";
export * from "./entityFromPoints";
export * from "./commandLine";
