export * from "./writeDxf";
export * from "./readDxf";
