// Placeholders ({{NAME}}) and what a new document fills them with.

export type PlaceholderValues = Partial<Record<string, string | null | undefined>>;

const FALLBACKS: Record<string, string> = {
  PROJECT_NAME: "[Project name]",
  SITE: "[Site]",
  CLIENT: "[Client]",
  COMPANY: "[Your company]",
  AUTHOR: "[Author]",
  DOC_NO: "[Doc no.]",
  REV: "0",
  DATE: "[Date]",
};

const PLACEHOLDER = /\{\{([A-Z_]+)\}\}/g;

/** The body with every known placeholder replaced by its trimmed value or its fallback; unknown ones stay. */
export function fillDocumentTemplate(body: string, values: PlaceholderValues): string {
  return body.replace(PLACEHOLDER, (whole, name: string) => {
    const fallback = FALLBACKS[name];
    if (fallback === undefined) return whole;
    const value = values[name]?.trim() ?? "";
    return value !== "" ? value : fallback;
  });
}

export interface TemplateFolder {
  name: string;
  client?: string | null;
  code?: string | null;
}

/** The document number of a new document: "<code>-<abbr>-01", empty without a code. */
export function documentNumber(code: string | null | undefined, abbr: string): string {
  const trimmed = code?.trim() ?? "";
  return trimmed === "" ? "" : `${trimmed}-${abbr}-01`;
}

/** The placeholder values of a new document in `folder`, dated `today`. */
export function newDocumentValues(folder: TemplateFolder, abbr: string, today: Date): PlaceholderValues {
  return {
    PROJECT_NAME: folder.name,
    SITE: "",
    CLIENT: folder.client ?? "",
    COMPANY: "",
    AUTHOR: "",
    DOC_NO: documentNumber(folder.code, abbr),
    REV: "0",
    DATE: today.toISOString().slice(0, 10),
  };
}
