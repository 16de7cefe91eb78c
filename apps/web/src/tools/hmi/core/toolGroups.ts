// Which groups of the Tools panel are open, kept in the web view's storage as a
// JSON object from group name to true or false.
const KEY = "kirv.hmi.tools.v1";

export const DEFAULT_OPEN: Readonly<Record<string, boolean>> = { Objects: true, Vessels: true, "Pumps and fans": true };

/** The stored groups, or the defaults when nothing readable is stored. */
export function loadToolGroups(): Record<string, boolean> {
  try {
    const text = localStorage.getItem(KEY);
    if (text === null) return { ...DEFAULT_OPEN };
    const parsed: unknown = JSON.parse(text);
    if (parsed === null || typeof parsed !== "object" || Array.isArray(parsed)) return { ...DEFAULT_OPEN };
    return Object.fromEntries(Object.entries(parsed).filter((e): e is [string, boolean] => typeof e[1] === "boolean"));
  } catch {
    return { ...DEFAULT_OPEN };
  }
}

export function saveToolGroups(groups: Readonly<Record<string, boolean>>): void {
  try {
    localStorage.setItem(KEY, JSON.stringify(groups));
  } catch {
    // A storage that refuses only forgets the groups.
  }
}
