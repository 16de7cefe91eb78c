export * from "./svgNode";
export { shadeColour, type SymbolPaint } from "./paint";
export type { Drawing } from "./drawing";
export * from "./library";
export * from "./symbolSvg";
export * from "./sanitizeSvg";
export * from "./fitSvg";
export type { XmlTools } from "./xmlTools";
