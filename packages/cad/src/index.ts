// The CAD core: drawing model, command line, geometry, library, operations and exchange.
export * from "./model";
export * from "./commands";
export * from "./geometry";
export * from "./library";
export * from "./validate";
export * from "./ops";
export * from "./dxf";
export * from "./pdf";
export * from "./placement";
