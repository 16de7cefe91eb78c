// Turns a model's reply into widgets, HMI tags and alarms whose every binding
// names a real tag. What is repaired or dropped is reported, never kept silently.

import { ALARM_CONDITIONS, ALARM_PRIORITIES } from "../model/alarmTables";
import type { AlarmCondition, AlarmDef, AlarmPriority, HmiTag, HmiWidget, Rect } from "../model/types";
import { MODEL_WIDGET_KINDS, widgetKindInfo } from "../model/widgetKinds";
import { sanitiseWidget } from "../panel/applicationFile";
import { findSymbol } from "../symbols/library";
import { isObj, readColour, readNumber, readText, ReplyReader, type Obj } from "./replyReaders";
import { bottomOf, type ScreenContext } from "./screenPrompts";
import { TagIndex } from "./tagIndex";

export interface ScreenReply {
  readonly widgets: HmiWidget[];
  readonly hmiTags: HmiTag[];
  readonly alarms: AlarmDef[];
  readonly background?: string;
  readonly notes?: string;
  readonly problems: string[];
}

const HMI_TAG_NAME = /^[A-Za-z_][A-Za-z0-9_]*$/;
const HMI_TAG_TYPES = new Set(["BOOL", "INT", "TIMER", "COUNTER"]);
const clamp = (v: number, lo: number, hi: number) => Math.min(Math.max(v, lo), Math.max(lo, hi));
const overlaps = (a: Rect, b: Rect) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;

function idMaker(now: number): () => string {
  let count = 0;
  return () => `g${now.toString(36)}${(count++).toString(36)}`;
}

function readRect(o: Obj, kind: string, ctx: ScreenContext): Rect {
  const src = isObj(o.rect) ? o.rect : o;
  const info = widgetKindInfo(kind);
  const { width, height } = ctx.size;
  const w = clamp(Math.round(readNumber(src.w ?? src.width, info?.w ?? 96)), 8, width);
  const h = clamp(Math.round(readNumber(src.h ?? src.height, info?.h ?? 36)), 8, height);
  const x = clamp(Math.round(readNumber(src.x ?? src.left, 8)), 0, width - w);
  const y = clamp(Math.round(readNumber(src.y ?? src.top, 8)), 0, height - h);
  return { x, y, w, h };
}

/** Optional numeric fields, each only when the reply gave it. */
function readStyle(o: Obj): Partial<Record<string, number>> {
  const out: Record<string, number> = {};
  const put = (key: string, lo: number, hi: number, fallback: number) => {
    if (o[key] !== undefined) out[key] = clamp(readNumber(o[key], fallback), lo, hi);
  };
  put("strokeWidth", 0, Infinity, 1);
  put("radius", 0, Infinity, 0);
  put("fontSize", 6, Infinity, 13);
  put("decimals", 0, 6, 0);
  put("min", -Infinity, Infinity, 0);
  put("max", -Infinity, Infinity, 100);
  if (typeof o.rotation === "number" && Number.isFinite(o.rotation)) out.rotation = o.rotation;
  return out;
}

function buttonChecks(w: HmiWidget, label: string, ctx: ScreenContext, problems: string[]): void {
  for (const a of w.onPress ?? []) {
    if (a.kind !== "setTag" || a.target.source !== "plc" || a.value.kind !== "const") continue;
    const tag = ctx.plcTags.find((t) => t.name === a.target.tag);
    if (tag?.device === "PUSHBUTTON_NC" && a.value.value === 1) {
      problems.push(
        `${label} writes 1 to ${a.target.tag}, which is a normally closed button: pressing it would release the stop rather than apply it. It should write 0 on press and 1 on release.`,
      );
    } else if (w.onRelease === undefined) {
      problems.push(
        `${label} writes ${String(a.value.value)} to ${a.target.tag} on press and never writes back, so the tag latches. Add a release action.`,
      );
    }
  }
}

export function normaliseScreenReply(reply: unknown, ctx: ScreenContext, now: number = Date.now()): ScreenReply {
  if (!isObj(reply)) return { widgets: [], hmiTags: [], alarms: [], problems: ["The model did not return a screen."] };
  const index = new TagIndex(ctx.plcTags, ctx.hmiTags);
  const read = new ReplyReader(index, ctx.slugs);
  const problems = read.problems;
  const newId = idMaker(now);

  const hmiTags: HmiTag[] = [];
  const owned = new Set(ctx.hmiTags.map((t) => t.name));
  for (const t of Array.isArray(reply.hmiTags) ? reply.hmiTags : []) {
    if (!isObj(t)) continue;
    const name = readText(t.name);
    if (name === undefined || !HMI_TAG_NAME.test(name) || owned.has(name)) continue;
    if (index.resolve("plc", name) !== undefined) {
      problems.push(`The screen tried to declare ${name}, which the controller already has.`);
      continue;
    }
    const type = typeof t.type === "string" ? t.type.toUpperCase() : "";
    const comment = readText(t.comment);
    hmiTags.push({
      name,
      type: (HMI_TAG_TYPES.has(type) ? type : "INT") as HmiTag["type"],
      value: readNumber(t.value, 0),
      ...(comment === undefined ? {} : { comment }),
    });
    owned.add(name);
    index.addHmiTag(name);
  }

  const list = Array.isArray(reply.widgets) ? reply.widgets : Array.isArray(reply.objects) ? reply.objects : [];
  if (list.length === 0) problems.push("The model returned no objects.");
  let z = ctx.widgets.reduce((m, w) => Math.max(m, typeof w.z === "number" ? w.z : 0), 0);
  const widgets: HmiWidget[] = [];
  for (const o of list) {
    if (!isObj(o)) continue;
    const given = readText(o.kind) ?? readText(o.type);
    if (given === undefined || !MODEL_WIDGET_KINDS.includes(given)) {
      if (given !== undefined) problems.push(`Dropped an object of an unknown kind, "${given}".`);
      continue;
    }
    const name = readText(o.name);
    const text = readText(o.text) ?? readText(o.caption) ?? readText(o.label);
    const label = name ?? text ?? given;
    let kind = given;
    let symbol: string | undefined;
    if (kind === "symbol") {
      const id = readText(o.symbol) ?? readText(o.symbolId);
      if (id !== undefined && findSymbol(id) !== undefined) symbol = id;
      else {
        problems.push(
          id === undefined
            ? `A symbol object named no symbol, so ${label} was drawn as a box.`
            : `There is no symbol called "${id}", so ${label} was drawn as a box.`,
        );
        kind = "rect";
      }
    }
    const value = read.binding(o.value ?? o.tag ?? o.binding, label);
    const animations = (Array.isArray(o.animations) ? o.animations : []).flatMap((a) => {
      if (!isObj(a)) return [];
      const when = read.binding(a.when ?? a.condition ?? a.value, `${label} animation`);
      if (when === undefined) return [];
      const fill = readColour(a.fill);
      const stroke = readColour(a.stroke);
      return [
        {
          id: newId(),
          when,
          ...(fill === undefined ? {} : { fill }),
          ...(stroke === undefined ? {} : { stroke }),
          ...(typeof a.hidden === "boolean" ? { hidden: a.hidden } : {}),
          opacity: clamp(readNumber(a.opacity, 1), 0, 1),
        },
      ];
    });
    const onPress = read.actions(o.onPress ?? o.actions, label);
    const onRelease = read.actions(o.onRelease, label);
    const fill = readColour(o.fill);
    const stroke = readColour(o.stroke);
    const units = readText(o.units);
    let widget = {
      id: newId(),
      kind,
      rect: readRect(o, kind, ctx),
      z: ++z,
      ...(name === undefined ? {} : { name }),
      ...(text === undefined ? {} : { text }),
      ...(fill === undefined ? {} : { fill }),
      ...(stroke === undefined ? {} : { stroke }),
      ...(units === undefined ? {} : { units }),
      ...readStyle(o),
      ...(symbol === undefined ? {} : { symbol }),
      ...(value === undefined ? {} : { value }),
      ...(animations.length === 0 ? {} : { animations }),
      ...(onPress === undefined ? {} : { onPress }),
      ...(onRelease === undefined ? {} : { onRelease }),
      ...(isObj(o.config) ? { config: o.config } : {}),
    } as HmiWidget;
    // A picture in the config is cleaned as an imported one is.
    widget = sanitiseWidget(widget);
    if (kind === "button" && onPress !== undefined) buttonChecks(widget, label, ctx, problems);
    widgets.push(widget);
  }

  const placed = ctx.mode === "extend" ? shiftBelowExisting(widgets, ctx, problems) : widgets;
  return {
    widgets: placed,
    hmiTags,
    alarms: readAlarms(reply.alarms, ctx, read, newId),
    ...(readColour(reply.background) === undefined ? {} : { background: readColour(reply.background) }),
    ...(readText(reply.notes) === undefined ? {} : { notes: readText(reply.notes) }),
    problems,
  };
}

/** New widgets that overlap the screen's move down below them, when there is room. */
function shiftBelowExisting(widgets: HmiWidget[], ctx: ScreenContext, problems: string[]): HmiWidget[] {
  if (!widgets.some((n) => ctx.widgets.some((e) => overlaps(n.rect, e.rect)))) return widgets;
  const s = bottomOf(ctx.widgets) + 8 - Math.min(...widgets.map((w) => w.rect.y));
  if (s > 0 && bottomOf(widgets) + s <= ctx.size.height) {
    return widgets.map((w) => ({ ...w, rect: { ...w.rect, y: w.rect.y + s } }));
  }
  problems.push(
    "The new objects overlap what was already on the screen, and there was no room below. Move them, or put them on a new screen.",
  );
  return widgets;
}

const CONDITIONS = new Set<string>(ALARM_CONDITIONS.map((c) => c.condition));

function readAlarms(v: unknown, ctx: ScreenContext, read: ReplyReader, newId: () => string): AlarmDef[] {
  const out: AlarmDef[] = [];
  const key = (a: Pick<AlarmDef, "target" | "condition">) => `${a.target.source}:${a.target.tag}:${a.condition}`;
  const seen = new Set(ctx.alarms.map(key));
  for (const a of Array.isArray(v) ? v : []) {
    if (!isObj(a)) continue;
    const target = read.target(a, "An alarm");
    if (target === undefined) continue;
    const c = typeof a.condition === "string" ? a.condition.toLowerCase() : "";
    const condition = (CONDITIONS.has(c) ? c : "digital") as AlarmCondition;
    if (seen.has(key({ target, condition }))) continue;
    seen.add(key({ target, condition }));
    const p = typeof a.priority === "string" ? a.priority.toLowerCase() : "";
    const priority = ((ALARM_PRIORITIES as readonly string[]).includes(p) ? p : "medium") as AlarmPriority;
    const response = readText(a.response);
    out.push({
      id: newId(),
      target,
      condition,
      priority,
      message: readText(a.message) ?? `${target.tag} alarm`,
      enabled: true,
      ...(condition === "digital" ? { trueIsAlarm: a.trueIsAlarm !== false } : { setpoint: readNumber(a.setpoint, 0) }),
      ...(a.deadband === undefined ? {} : { deadband: Math.abs(readNumber(a.deadband, 0)) }),
      ...(a.onDelay === undefined ? {} : { onDelay: Math.max(0, readNumber(a.onDelay, 0)) }),
      ...(response === undefined ? {} : { response }),
    });
  }
  return out;
}
