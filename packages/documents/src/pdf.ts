// The PDF export on its own entry, so pages load the PDF library only when it is needed.
export { renderPdf, type PdfClient, type PdfCompany, type PdfProject } from "./pdf/renderPdf";
export { createPdfWriter, type PdfWriter, type Rgb } from "./pdf/pdfWriter";
