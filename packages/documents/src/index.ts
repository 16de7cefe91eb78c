// Project documents: the templates, markdown to HTML and to A4 PDF pages.
export type { DocumentTemplate, TemplateCategory, TemplateFile } from "./templates/documentTemplate";
export { DOCUMENT_TEMPLATES } from "./templates/templateList";
export {
  documentNumber,
  fillDocumentTemplate,
  newDocumentValues,
  type PlaceholderValues,
  type TemplateFolder,
} from "./templates/fill";
export { kindOfCategory, newDocumentName } from "./templates/naming";
export { newDocument, type NewDocument } from "./templates/newDocument";
export { blockReader, markdownHtmlBlocks, markdownToHtml } from "./markdown/html";
export { parseMarkdownBlocks, type Block } from "./markdown/blocks";
export type { Span } from "./markdown/spans";
export { renderPdf, type PdfClient, type PdfCompany, type PdfProject } from "./pdf/renderPdf";
export { FILE_NAME_LIMIT, fileNameWithin } from "./fileName";
