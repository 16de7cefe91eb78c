// The name and the kind of a new document.
import type { TemplateCategory } from "./documentTemplate";

/** "<document number> <title>.md", with characters no file name may hold turned into "-". */
export function newDocumentName(documentNumber: string, title: string): string {
  const joined =
    [documentNumber, title]
      .filter((part) => part !== "")
      .join(" ")
      .trim() || "Document";
  return (
    joined
      .replace(/[<>:"/\\|?*]+/g, "-")
      .replace(/\s+/g, " ")
      .trim() + ".md"
  );
}

/** The kind word a new document of this category is saved under. */
export function kindOfCategory(category: TemplateCategory | string): string {
  if (category === "Testing") return "test";
  if (category === "Handover") return "handover";
  return "spec";
}
