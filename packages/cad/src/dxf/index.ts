export * from "./writeDxf";
export * from "./readDxf";
export * from "./dxfColour";
export * from "./dxfText";
