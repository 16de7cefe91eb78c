// Making a new application and repairing a loaded one. Repair keeps every key
// it does not know and writes the document's own keys in their fixed order.

import { DEFAULT_CONNECTION } from "./connection";
import { isValidSize } from "./presets";
import type { HmiApplication, HmiScreen, Size } from "./types";

export const DEFAULT_APPLICATION_NAME = "Untitled HMI";
export const DEFAULT_PANEL_SIZE: Size = { width: 800, height: 480 };
export const DEFAULT_SCREEN_BACKGROUND = "#E8EAEC";

export function newApplication(
  name: string = DEFAULT_APPLICATION_NAME,
  size: Size = DEFAULT_PANEL_SIZE,
): HmiApplication {
  return {
    version: 1,
    name,
    defaultSize: size,
    screens: [
      { id: "s1", name: "Overview", slug: "overview", size, background: DEFAULT_SCREEN_BACKGROUND, widgets: [] },
    ],
    homeSlug: "overview",
    tags: [],
    alarms: [],
    popupPriorities: ["critical"],
    trends: [],
    faceplates: [],
    recipes: [],
    role: "engineer",
    connection: DEFAULT_CONNECTION,
  };
}

type Json = Record<string, unknown>;

function isPlainObject(value: unknown): value is Json {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

function nonEmptyText(value: unknown): string | undefined {
  return typeof value === "string" && value !== "" ? value : undefined;
}

/** Lower-case letters, digits and single hyphens; "screen" when nothing is left. */
export function slugify(name: string): string {
  const slug = name
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, "-")
    .replace(/^-+|-+$/g, "");
  return slug === "" ? "screen" : slug;
}

const SCREEN_KEYS = new Set(["id", "name", "slug", "size", "background", "widgets"]);
const APPLICATION_KEYS = new Set([
  "version",
  "name",
  "defaultSize",
  "symbolStyle",
  "screens",
  "homeSlug",
  "tags",
  "alarms",
  "popupPriorities",
  "trends",
  "faceplates",
  "recipes",
  "role",
  "connection",
]);

/** The keys of `obj` not in `known`, in their own order, after the known ones. */
function unknownKeys(obj: Json, known: ReadonlySet<string>): Json {
  return Object.fromEntries(Object.entries(obj).filter(([key]) => !known.has(key)));
}

function listOr<T>(value: unknown, fallback: readonly T[]): readonly T[] {
  return Array.isArray(value) ? (value as T[]) : fallback;
}

function repairScreens(raw: readonly unknown[], defaultSize: Size): HmiScreen[] {
  const screens = raw.filter(isPlainObject);
  // A fallback id must not collide with an id another screen already has.
  const taken = new Set(screens.map((s) => s.id).filter((id): id is string => nonEmptyText(id) !== undefined));
  return screens.map((s, i) => {
    let id = nonEmptyText(s.id);
    if (id === undefined) {
      let n = i + 1;
      while (taken.has(`s${n}`)) n++;
      id = `s${n}`;
      taken.add(id);
    }
    const name = nonEmptyText(s.name);
    return {
      id,
      name: name ?? `Screen ${i + 1}`,
      slug: nonEmptyText(s.slug) ?? slugify(name ?? `screen-${i + 1}`),
      size: isValidSize(s.size) ? s.size : defaultSize,
      background: nonEmptyText(s.background) ?? DEFAULT_SCREEN_BACKGROUND,
      widgets: listOr(s.widgets, []),
      ...unknownKeys(s, SCREEN_KEYS),
    } as HmiScreen;
  });
}

/**
 * A full application from parsed JSON: a fresh one for anything that is not an
 * object with screens, otherwise the document with every missing key filled.
 * Widgets and list elements are not checked here; their readers use defaults.
 */
export function normaliseApplication(doc: unknown, fallbackName: string): HmiApplication {
  if (!isPlainObject(doc)) return newApplication(fallbackName);
  const name = nonEmptyText(doc.name) ?? fallbackName;
  if (!Array.isArray(doc.screens) || doc.screens.length === 0) return newApplication(name);
  const defaultSize = isValidSize(doc.defaultSize) ? doc.defaultSize : DEFAULT_PANEL_SIZE;
  const screens = repairScreens(doc.screens, defaultSize);
  const first = screens[0];
  if (first === undefined) return newApplication(name);

  const { symbolStyle } = doc;
  const homeSlug = screens.some((s) => s.slug === doc.homeSlug) ? (doc.homeSlug as string) : first.slug;
  return {
    version: 1,
    name,
    defaultSize,
    ...(symbolStyle === undefined ? {} : { symbolStyle }),
    screens,
    homeSlug,
    tags: listOr(doc.tags, []),
    alarms: listOr(doc.alarms, []),
    popupPriorities: listOr(doc.popupPriorities, ["critical"]),
    trends: listOr(doc.trends, []),
    faceplates: listOr(doc.faceplates, []),
    recipes: listOr(doc.recipes, []),
    role: nonEmptyText(doc.role) ?? "engineer",
    connection: isPlainObject(doc.connection) ? doc.connection : DEFAULT_CONNECTION,
    ...unknownKeys(doc, APPLICATION_KEYS),
  } as HmiApplication;
}
