export { programPdf, programPdfFileName, ioSchedule } from "./programPdf";
export { rungDrawing } from "./rungDrawing";
export type { RungDrawing, PlacedElement, Wire } from "./rungDrawing";
