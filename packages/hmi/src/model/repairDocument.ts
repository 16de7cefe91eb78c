// The one door every HMI document passes before a view sees it: the stored
// record, an imported file, a panel's boot record. Repairs what has a default,
// leaves out what cannot be read, and says what it did.

import { normaliseApplication } from "./application";
import { ALARM_CONDITIONS, ALARM_PRIORITIES } from "./alarmTables";
import { isColourText } from "./colour";
import { DEFAULT_CONNECTION, PROTOCOLS } from "./connection";
import { PEN_COLOURS } from "./newItems";
import { ROLES } from "./roles";
import type {
  AlarmDef,
  Binding,
  ConnectionConfig,
  FaceplateDef,
  HmiAction,
  HmiApplication,
  HmiTag,
  HmiWidget,
  RecipeDef,
  TagTarget,
  TrendDef,
  TrendPen,
  WidgetAnimation,
} from "./types";
import { widgetKindInfo } from "./widgetKinds";

type Obj = Record<string, unknown>;

export interface RepairedApplication {
  readonly doc: HmiApplication;
  /** What was repaired or left out, one phrase per kind of damage with its count; empty for a sound document. */
  readonly notes: readonly string[];
}

const isObj = (v: unknown): v is Obj => typeof v === "object" && v !== null && !Array.isArray(v);
const isText = (v: unknown): v is string => typeof v === "string";
const isNum = (v: unknown): v is number => typeof v === "number" && Number.isFinite(v);
const isFlag = (v: unknown): v is boolean => typeof v === "boolean";
const text = (v: unknown): string | undefined => (isText(v) && v !== "" ? v : undefined);

class Notes {
  private readonly counts = new Map<string, number>();
  add(phrase: string): void {
    this.counts.set(phrase, (this.counts.get(phrase) ?? 0) + 1);
  }
  list(): string[] {
    return [...this.counts].map(([phrase, n]) => `${phrase} (${n})`);
  }
}

const WRONG_TYPE = "settings of the wrong type, back to their defaults";

/** Removes `key` when present and not accepted, with a note. */
function unset(out: Obj, key: string, ok: (v: unknown) => boolean, notes: Notes): void {
  if (key in out && !ok(out[key])) {
    delete out[key];
    notes.add(WRONG_TYPE);
  }
}

/** A unique id: the item's own when it has one not yet taken, else prefix + the first free number. */
class Ids {
  private readonly taken = new Set<string>();
  constructor(private readonly prefix: string) {}
  take(own: unknown, notes: Notes, what: string): string {
    const id = text(own);
    if (id !== undefined && !this.taken.has(id)) {
      this.taken.add(id);
      return id;
    }
    notes.add(`${what} given a new id`);
    let n = this.taken.size + 1;
    while (this.taken.has(`${this.prefix}${n}`)) n++;
    this.taken.add(`${this.prefix}${n}`);
    return `${this.prefix}${n}`;
  }
}

export function readBinding(v: unknown): Binding | undefined {
  if (!isObj(v)) return undefined;
  switch (v.kind) {
    case "const":
      return isText(v.value) || isNum(v.value) || typeof v.value === "boolean"
        ? { kind: "const", value: v.value }
        : undefined;
    case "plc":
    case "hmi":
      return isText(v.tag) ? { kind: v.kind, tag: v.tag } : undefined;
    case "expr":
      return isText(v.source) ? { kind: "expr", source: v.source } : undefined;
    default:
      return undefined;
  }
}

export function readTarget(v: unknown): TagTarget | undefined {
  if (!isObj(v) || !isText(v.tag)) return undefined;
  return { source: v.source === "hmi" ? "hmi" : "plc", tag: v.tag };
}

function readAction(v: unknown): HmiAction | undefined {
  if (!isObj(v)) return undefined;
  switch (v.kind) {
    case "setTag": {
      const target = readTarget(v.target);
      const value = readBinding(v.value);
      return target && value ? { kind: "setTag", target, value } : undefined;
    }
    case "toggleTag": {
      const target = readTarget(v.target);
      return target ? { kind: "toggleTag", target } : undefined;
    }
    case "goToScreen":
      return isText(v.slug) ? { kind: "goToScreen", slug: v.slug } : undefined;
    case "ackAll":
      return { kind: "ackAll" };
    case "ackAlarm":
      return isText(v.alarm) ? { kind: "ackAlarm", alarm: v.alarm } : undefined;
    case "shelveAlarm":
      return isText(v.alarm)
        ? { kind: "shelveAlarm", alarm: v.alarm, ...(isNum(v.minutes) ? { minutes: v.minutes } : {}) }
        : undefined;
    case "loadRecipe":
      return isText(v.recipe) ? { kind: "loadRecipe", recipe: v.recipe } : undefined;
    default:
      return undefined;
  }
}

/** Elements of a list read one by one; unreadable ones are left out with a note. */
function readList<T>(v: unknown, read: (x: unknown, i: number) => T | undefined, notes: Notes, what: string): T[] {
  if (!Array.isArray(v)) {
    if (v !== undefined) notes.add(`${what} that were not a list, emptied`);
    return [];
  }
  const out: T[] = [];
  v.forEach((x, i) => {
    const item = read(x, i);
    if (item === undefined) notes.add(`${what} that could not be read, left out`);
    else out.push(item);
  });
  return out;
}

const NUMBER_KEYS = [
  "z",
  "strokeWidth",
  "fontSize",
  "decimals",
  "min",
  "max",
  "rotation",
  "opacity",
  "radius",
  "gradientAngle",
] as const;
const TEXT_KEYS = ["name", "text", "units", "symbol"] as const;
const COLOUR_KEYS = ["fill", "stroke", "fillTo"] as const;
const FLAG_KEYS = ["shadow", "locked", "designHidden"] as const;

function readAnimation(v: unknown, i: number, notes: Notes): WidgetAnimation | undefined {
  if (!isObj(v)) return undefined;
  const when = readBinding(v.when);
  if (when === undefined) return undefined;
  const out: Obj = { ...v, id: text(v.id) ?? `a${i + 1}`, when };
  for (const key of ["fill", "stroke"]) {
    if (key in out && !isColourText(out[key])) {
      delete out[key];
      notes.add("colours that were not colours, removed");
    }
  }
  unset(out, "opacity", isNum, notes);
  unset(out, "hidden", isFlag, notes);
  return out as unknown as WidgetAnimation;
}

/** A config list of objects, each with its colour and binding keys checked. */
function configList(v: unknown, colourKey: string | null, bindingKey: string | null, notes: Notes): Obj[] | undefined {
  if (!Array.isArray(v)) return undefined;
  return v.filter(isObj).map((item) => {
    const out: Obj = { ...item };
    if (colourKey !== null && colourKey in out && !isColourText(out[colourKey])) {
      delete out[colourKey];
      notes.add("colours that were not colours, removed");
    }
    if (bindingKey !== null && bindingKey in out) {
      const b = readBinding(out[bindingKey]);
      unset(out, bindingKey, () => b !== undefined, notes);
      if (b !== undefined) out[bindingKey] = b;
    }
    return out;
  });
}

function readConfig(v: unknown, notes: Notes): Obj | undefined {
  if (!isObj(v)) return undefined;
  const out: Obj = { ...v };
  const lists: Array<[string, string | null, string | null]> = [
    ["lamps", "colour", "when"],
    ["states", "fill", null],
    ["options", null, null],
    ["rows", null, "value"],
    ["pens", "colour", null],
  ];
  for (const [key, colour, binding] of lists) {
    if (!(key in out)) continue;
    const list = configList(out[key], colour, binding, notes);
    if (list === undefined) unset(out, key, () => false, notes);
    else out[key] = list;
  }
  unset(out, "steps", Array.isArray, notes);
  if ("steps" in out) out.steps = (out.steps as unknown[]).filter(isText);
  return out;
}

function readWidget(v: unknown, ids: Ids, notes: Notes): HmiWidget | undefined {
  if (!isObj(v) || text(v.kind) === undefined) return undefined;
  const kind = v.kind as string;
  const out: Obj = { ...v, id: ids.take(v.id, notes, "widgets") };
  const info = widgetKindInfo(kind);
  const r = isObj(v.rect) ? v.rect : {};
  if (!isNum(r.x) || !isNum(r.y) || !isNum(r.w) || !isNum(r.h))
    notes.add("widgets without a whole position and size, placed");
  out.rect = {
    x: isNum(r.x) ? r.x : 0,
    y: isNum(r.y) ? r.y : 0,
    w: isNum(r.w) && r.w > 0 ? r.w : (info?.w ?? 96),
    h: isNum(r.h) && r.h > 0 ? r.h : (info?.h ?? 72),
  };
  for (const key of NUMBER_KEYS) unset(out, key, isNum, notes);
  for (const key of TEXT_KEYS) unset(out, key, isText, notes);
  for (const key of FLAG_KEYS) unset(out, key, isFlag, notes);
  for (const key of COLOUR_KEYS) {
    if (key in out && !isColourText(out[key])) {
      delete out[key];
      notes.add("colours that were not colours, removed");
    }
  }
  if ("value" in out) {
    const value = readBinding(out.value);
    if (value === undefined) {
      delete out.value;
      notes.add("widget values that could not be read, unbound");
    } else out.value = value;
  }
  if ("animations" in out)
    out.animations = readList(out.animations, (a, i) => readAnimation(a, i, notes), notes, "animations");
  for (const key of ["onPress", "onRelease"]) {
    if (key in out) out[key] = readList(out[key], readAction, notes, "press actions");
  }
  if ("config" in out) {
    const config = readConfig(out.config, notes);
    if (config === undefined) unset(out, "config", () => false, notes);
    else out.config = config;
  }
  unset(out, "text_", isObj, notes);
  unset(out, "points", Array.isArray, notes);
  if ("points" in out) {
    const points = (out.points as unknown[]).filter((p) => isObj(p) && isNum(p.x) && isNum(p.y));
    if (points.length !== (out.points as unknown[]).length) notes.add("line points that could not be read, left out");
    out.points = points;
  }
  unset(out, "pipe", isObj, notes);
  if ("pipe" in out) {
    const pipe: Obj = { ...(out.pipe as Obj) };
    unset(pipe, "bore", isNum, notes);
    unset(pipe, "speed", isNum, notes);
    unset(pipe, "flowing", (b) => readBinding(b) !== undefined, notes);
    if ("flowing" in pipe) pipe.flowing = readBinding(pipe.flowing);
    out.pipe = pipe;
  }
  unset(out, "faceplate", (f) => isObj(f) && isText(f.id), notes);
  if ("faceplate" in out) {
    const f = out.faceplate as Obj;
    const args = isObj(f.args) ? Object.fromEntries(Object.entries(f.args).filter(([, a]) => isText(a))) : undefined;
    out.faceplate = { id: f.id, ...(args === undefined ? {} : { args }) };
  }
  unset(out, "requiresRole", (r) => ROLES.includes(r as never), notes);
  unset(out, "lineStyle", (l) => ["solid", "dashed", "dotted"].includes(l as string), notes);
  return out as unknown as HmiWidget;
}

function readWidgets(v: unknown, notes: Notes): HmiWidget[] {
  const ids = new Ids("w");
  return readList(v, (w) => readWidget(w, ids, notes), notes, "widgets");
}

function readTag(v: unknown, notes: Notes): HmiTag | undefined {
  if (!isObj(v) || text(v.name) === undefined) return undefined;
  if (v.type !== "BOOL" && v.type !== "INT" && v.type !== "TIMER" && v.type !== "COUNTER") notes.add(WRONG_TYPE);
  if (!isNum(v.value) || ("comment" in v && !isText(v.comment))) notes.add(WRONG_TYPE);
  const type = ["BOOL", "INT", "TIMER", "COUNTER"].includes(v.type as string) ? (v.type as HmiTag["type"]) : "INT";
  return {
    ...v,
    name: v.name as string,
    type,
    value: isNum(v.value) ? v.value : 0,
    ...(isText(v.comment) ? {} : { comment: undefined }),
  } as HmiTag;
}

function readAlarm(v: unknown, ids: Ids, notes: Notes): AlarmDef | undefined {
  if (!isObj(v)) return undefined;
  const target = readTarget(v.target);
  if (target === undefined) notes.add("alarms without a tag, set to no tag");
  const condition = ALARM_CONDITIONS.some((c) => c.condition === v.condition)
    ? (v.condition as AlarmDef["condition"])
    : "digital";
  const priority = ALARM_PRIORITIES.includes(v.priority as never) ? (v.priority as AlarmDef["priority"]) : "medium";
  if (priority !== v.priority) notes.add("alarms without a known priority, set to medium");
  const out: Obj = {
    ...v,
    id: ids.take(v.id, notes, "alarms"),
    target: target ?? { source: "plc", tag: "" },
    condition,
    priority,
    message: isText(v.message) ? v.message : "New alarm",
    enabled: isFlag(v.enabled) ? v.enabled : true,
  };
  if (!isText(v.message) || !isFlag(v.enabled) || condition !== v.condition)
    notes.add("alarm settings that could not be read, back to their defaults");
  for (const key of ["setpoint", "deadband", "onDelay"]) unset(out, key, isNum, notes);
  unset(out, "trueIsAlarm", isFlag, notes);
  unset(out, "response", isText, notes);
  return out as unknown as AlarmDef;
}

function readPen(v: unknown, i: number, ids: Ids, notes: Notes): TrendPen | undefined {
  if (!isObj(v)) return undefined;
  const target = readTarget(v.target);
  if (target === undefined) notes.add("trend pens without a tag, set to no tag");
  const out: Obj = {
    ...v,
    id: ids.take(v.id, notes, "trend pens"),
    target: target ?? { source: "plc", tag: "" },
    colour: isColourText(v.colour) ? v.colour : (PEN_COLOURS[i % PEN_COLOURS.length] ?? PEN_COLOURS[0]),
  };
  unset(out, "label", isText, notes);
  for (const key of ["min", "max"]) unset(out, key, isNum, notes);
  return out as unknown as TrendPen;
}

function readTrend(v: unknown, i: number, ids: Ids, notes: Notes): TrendDef | undefined {
  if (!isObj(v)) return undefined;
  if (!Array.isArray(v.pens)) notes.add("trends without a list of pens, given none");
  const penIds = new Ids("p");
  return {
    ...v,
    id: ids.take(v.id, notes, "trends"),
    name: text(v.name) ?? `Trend ${i + 1}`,
    pens: readList(v.pens, (p, j) => readPen(p, j, penIds, notes), notes, "trend pens"),
    span: isNum(v.span) && v.span > 0 ? v.span : 300,
    interval: isNum(v.interval) && v.interval > 0 ? v.interval : 1000,
  } as TrendDef;
}

function readFaceplate(v: unknown, i: number, ids: Ids, notes: Notes): FaceplateDef | undefined {
  if (!isObj(v)) return undefined;
  const size = isObj(v.size) && isNum(v.size.width) && isNum(v.size.height) ? v.size : { width: 140, height: 90 };
  const params = Array.isArray(v.params)
    ? v.params
        .filter((p): p is Obj => isObj(p) && text(p.name) !== undefined)
        .map((p) => ({
          name: p.name as string,
          kind: "tag" as const,
          ...(isText(p.default) ? { default: p.default } : {}),
        }))
    : [];
  return {
    ...v,
    id: ids.take(v.id, notes, "faceplates"),
    name: text(v.name) ?? `Faceplate ${i + 1}`,
    size: { width: size.width as number, height: size.height as number },
    params,
    widgets: readWidgets(v.widgets, notes),
  } as FaceplateDef;
}

function readRecipe(v: unknown, i: number, ids: Ids, notes: Notes): RecipeDef | undefined {
  if (!isObj(v)) return undefined;
  const values = readList(
    v.values,
    (x) => {
      if (!isObj(x)) return undefined;
      const target = readTarget(x.target);
      return target === undefined || !isNum(x.value) ? undefined : { target, value: x.value };
    },
    notes,
    "recipe values",
  );
  const out: Obj = { ...v, id: ids.take(v.id, notes, "recipes"), name: text(v.name) ?? `Recipe ${i + 1}`, values };
  for (const key of ["note", "updated"]) unset(out, key, isText, notes);
  return out as unknown as RecipeDef;
}

function readConnection(v: unknown, notes: Notes): ConnectionConfig {
  if (!isObj(v)) return DEFAULT_CONNECTION;
  const known = PROTOCOLS.some((p) => p.protocol === v.protocol);
  if (!known) notes.add("a connection without a known protocol, set to simulated");
  const out: Obj = {
    ...v,
    protocol: known ? v.protocol : "simulated",
    pollMs: isNum(v.pollMs) && v.pollMs > 0 ? v.pollMs : DEFAULT_CONNECTION.pollMs,
    timeoutMs: isNum(v.timeoutMs) && v.timeoutMs > 0 ? v.timeoutMs : DEFAULT_CONNECTION.timeoutMs,
  };
  if (out.pollMs !== v.pollMs || out.timeoutMs !== v.timeoutMs) notes.add(WRONG_TYPE);
  for (const key of ["port", "rack", "slot", "unitId"]) unset(out, key, isNum, notes);
  for (const key of ["endpoint", "path"]) unset(out, key, isText, notes);
  unset(out, "wordOrder", (o) => o === "big" || o === "little", notes);
  return out as unknown as ConnectionConfig;
}

const positiveSize = (v: unknown): boolean =>
  isObj(v) && isNum(v.width) && isNum(v.height) && v.width > 0 && v.height > 0;

/**
 * A full application every view can draw, from any parsed JSON: the document's
 * own keys repaired to their defaults, unreadable list elements left out, colours
 * that are not colour forms removed, and a note for each kind of repair.
 */
export function repairApplication(raw: unknown, fallbackName: string): RepairedApplication {
  const notes = new Notes();
  if (isObj(raw)) {
    if (!positiveSize(raw.defaultSize) && raw.defaultSize !== undefined)
      notes.add("a default size that could not be read, set to 800 × 480");
    raw = { ...raw, ...(positiveSize(raw.defaultSize) ? {} : { defaultSize: undefined }) };
  }
  const app = normaliseApplication(raw, fallbackName);
  const screenIds = new Ids("s");
  const alarmIds = new Ids("al");
  const trendIds = new Ids("tr");
  const faceplateIds = new Ids("fp");
  const recipeIds = new Ids("rc");
  const screens = app.screens.map((s) => {
    const background = isColourText(s.background) ? s.background : "#E8EAEC";
    if (background !== s.background) notes.add("colours that were not colours, removed");
    return {
      ...s,
      id: screenIds.take(s.id, notes, "screens"),
      size: positiveSize(s.size) ? s.size : app.defaultSize,
      background,
      widgets: readWidgets(s.widgets, notes),
    };
  });
  if (isObj(raw)) {
    for (const key of ["tags", "alarms", "trends", "faceplates", "recipes", "popupPriorities"]) {
      if (key in raw && !Array.isArray(raw[key]))
        notes.add(`${key === "popupPriorities" ? "pop-up priorities" : key} that were not a list, emptied`);
    }
    const rawScreens = Array.isArray(raw.screens) ? raw.screens.filter(isObj) : [];
    if (rawScreens.some((s) => "widgets" in s && !Array.isArray(s.widgets)))
      notes.add("screens whose widgets were not a list, emptied");
    if ("role" in raw && !ROLES.includes(raw.role as never)) notes.add(WRONG_TYPE);
    if ("symbolStyle" in raw && raw.symbolStyle !== "schematic" && raw.symbolStyle !== "realistic")
      notes.add(WRONG_TYPE);
    if (Array.isArray(raw.popupPriorities) && raw.popupPriorities.some((p) => !ALARM_PRIORITIES.includes(p as never)))
      notes.add("pop-up priorities it does not know, left out");
  }
  const doc: HmiApplication = {
    ...app,
    name: isText(app.name) ? app.name : fallbackName,
    ...("symbolStyle" in app && app.symbolStyle !== "schematic" && app.symbolStyle !== "realistic"
      ? { symbolStyle: undefined }
      : {}),
    screens,
    homeSlug: screens.some((s) => s.slug === app.homeSlug) ? app.homeSlug : (screens[0]?.slug ?? "overview"),
    tags: readList(app.tags, (t) => readTag(t, notes), notes, "HMI tags"),
    alarms: readList(app.alarms, (a) => readAlarm(a, alarmIds, notes), notes, "alarms"),
    popupPriorities: app.popupPriorities.filter((p) => ALARM_PRIORITIES.includes(p)),
    trends: readList(app.trends, (t, i) => readTrend(t, i, trendIds, notes), notes, "trends"),
    faceplates: readList(app.faceplates, (f, i) => readFaceplate(f, i, faceplateIds, notes), notes, "faceplates"),
    recipes: readList(app.recipes, (r, i) => readRecipe(r, i, recipeIds, notes), notes, "recipes"),
    role: ROLES.includes(app.role) ? app.role : "engineer",
    connection: readConnection(app.connection, notes),
  };
  // Keys set to undefined above are dropped, so the stored text matches what is shown.
  return { doc: JSON.parse(JSON.stringify(doc)) as HmiApplication, notes: notes.list() };
}

/** The sentence the page shows after a repair, or null when nothing was repaired. */
export function repairMessage(notes: readonly string[]): string | null {
  return notes.length === 0
    ? null
    : `Parts of this application could not be read and were repaired: ${notes.join("; ")}.`;
}
