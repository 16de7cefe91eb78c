// The CAD core: drawing model, command line, geometry, library, operations and DXF exchange.
// The PDF export has its own entry ("@kirv/cad/pdf"), so pages load the PDF library only to export.
export * from "./model";
export * from "./commands";
export * from "./geometry";
export * from "./library";
export * from "./validate";
export * from "./ops";
export * from "./dxf";
export * from "./placement";
