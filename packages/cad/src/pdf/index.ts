export * from "./pdfLayout";
export * from "./exportPdf";
