export { programPdf, programPdfFileName, ioSchedule } from "./programPdf";
export { rungDrawing } from "./rungDrawing";
export type { RungDrawing, PlacedElement, Wire } from "./rungDrawing";
export type { PdfWriter } from "./pdfWriter";
