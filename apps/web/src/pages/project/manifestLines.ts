// The lines of an imported project's manifest preview; a line only for a list that is
// not empty, and at most 50 tag names.
import type { ProjectManifest } from "../../api/types";

export const TAG_PREVIEW_LIMIT = 50;

export interface ManifestLine {
  label: string;
  text: string;
}

export function manifestLines(manifest: ProjectManifest): ManifestLine[] {
  const lines: ManifestLine[] = [];
  if (manifest.routines.length > 0) {
    lines.push({
      label: "Routines:",
      text: manifest.routines.map((routine) => `${routine.name} (${routine.language})`).join(", "),
    });
  }
  if (manifest.tags.length > 0) {
    const shown = manifest.tags.slice(0, TAG_PREVIEW_LIMIT).map((tag) => tag.name);
    const left = manifest.tags.length - shown.length;
    lines.push({ label: "Tags:", text: shown.join(", ") + (left > 0 ? ` … (+${left} more)` : "") });
  }
  if (manifest.udts.length > 0) lines.push({ label: "UDTs:", text: manifest.udts.join(", ") });
  if (manifest.aois.length > 0) lines.push({ label: "AOIs:", text: manifest.aois.join(", ") });
  return lines;
}
