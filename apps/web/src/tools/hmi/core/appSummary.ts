// One stored application as the list shows it.

/** The stored record's fields the list reads. */
interface StoredApp {
  readonly id: string;
  readonly projectId: string | null;
  readonly name: string;
  readonly doc: string;
  readonly updatedAt: string;
}

export interface AppSummary {
  readonly id: string;
  readonly name: string;
  readonly projectId: string | null;
  readonly projectName: string | null;
  readonly screens: number;
  readonly updatedAt: string;
}

/** The number of screens in the stored text; 0 when it does not parse or has no screen list. */
export function screenCount(doc: string): number {
  try {
    const parsed: unknown = JSON.parse(doc);
    const screens = (parsed as { screens?: unknown } | null)?.screens;
    return Array.isArray(screens) ? screens.length : 0;
  } catch {
    return 0;
  }
}

export function appSummary(record: StoredApp, projects: readonly { id: string; name: string }[]): AppSummary {
  return {
    id: record.id,
    name: record.name,
    projectId: record.projectId,
    projectName: projects.find((p) => p.id === record.projectId)?.name ?? null,
    screens: screenCount(record.doc),
    updatedAt: record.updatedAt,
  };
}

/** The card's second line: project, screens and the day it was last saved (DD/MM/YYYY). */
export function summaryLine(s: AppSummary): string {
  const day = new Date(s.updatedAt);
  const pad = (n: number) => String(n).padStart(2, "0");
  const date = Number.isNaN(day.getTime())
    ? ""
    : `${pad(day.getDate())}/${pad(day.getMonth() + 1)}/${day.getFullYear()}`;
  return `${s.projectName ?? "No project"} · ${s.screens} screen${s.screens === 1 ? "" : "s"} · ${date}`;
}
