// The template record: a document type and the files a new document is made from.

export type TemplateCategory = "Registers" | "Safety" | "Design" | "Handover" | "Specification" | "Testing";

export interface TemplateFile {
  name: string;
  kind: "csv" | "markdown";
  /** The text, with placeholders such as {{PROJECT_NAME}} in markdown files. */
  body: string;
}

export interface DocumentTemplate {
  slug: string;
  title: string;
  abbr: string;
  category: TemplateCategory;
  summary: string;
  files: TemplateFile[];
}
