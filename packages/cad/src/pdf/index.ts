// The PDF export: layout, the page writer and the export itself.
export * from "./pdfLayout";
export * from "./exportPdf";
export { newA3LandscapePage, type PdfPage } from "./pdfWriter";
