// New tags, alarms, trends, pens, faceplates, recipes and screens as the
// designer adds them. Generated names and ids never repeat one already in use.

import { type RandomSource, uniqueRandomId } from "./ids";
import type { AlarmDef, FaceplateDef, HmiApplication, HmiTag, RecipeDef, TagTarget, TrendDef, TrendPen } from "./types";

export const PEN_COLOURS = ["#3FBFB5", "#B4531A", "#3A4550", "#7A8894"] as const;

/** "Tag_" + (count + 1), moved on to the next free number when that name is taken. */
export function newTag(tags: readonly HmiTag[]): HmiTag {
  const taken = new Set(tags.map((t) => t.name));
  let n = tags.length + 1;
  while (taken.has(`Tag_${n}`)) n++;
  return { name: `Tag_${n}`, type: "INT", value: 0 };
}

function idsOf(items: readonly { readonly id?: unknown }[]): Set<string> {
  return new Set(items.map((i) => i.id).filter((id): id is string => typeof id === "string"));
}

export function newAlarm(app: HmiApplication, firstControllerTag: string | undefined, random?: RandomSource): AlarmDef {
  return {
    id: uniqueRandomId("al", 6, idsOf(app.alarms), random),
    target: { source: "plc", tag: firstControllerTag ?? "" },
    condition: "digital",
    priority: "medium",
    message: "New alarm",
    enabled: true,
  };
}

export function newTrend(app: HmiApplication, random?: RandomSource): TrendDef {
  return {
    id: uniqueRandomId("tr", 6, idsOf(app.trends), random),
    name: `Trend ${app.trends.length + 1}`,
    pens: [],
    span: 300,
    interval: 1000,
  };
}

/** A pen for position `index` of its trend, coloured in turn. */
export function newPen(trend: TrendDef, target: TagTarget, random?: RandomSource): TrendPen {
  const index = trend.pens.length;
  return {
    id: uniqueRandomId("p", 5, idsOf(trend.pens), random),
    target,
    colour: PEN_COLOURS[index % PEN_COLOURS.length] ?? PEN_COLOURS[0],
  };
}

export function newFaceplate(app: HmiApplication, random?: RandomSource): FaceplateDef {
  return {
    id: uniqueRandomId("fp", 7, idsOf(app.faceplates), random),
    name: `Faceplate ${app.faceplates.length + 1}`,
    size: { width: 140, height: 90 },
    params: [],
    widgets: [],
  };
}

export function newRecipe(app: HmiApplication, random?: RandomSource): RecipeDef {
  return {
    id: uniqueRandomId("rc", 7, idsOf(app.recipes), random),
    name: `Recipe ${app.recipes.length + 1}`,
    values: [],
  };
}

export function newScreenId(app: HmiApplication, random?: RandomSource): string {
  return uniqueRandomId("s", 6, idsOf(app.screens), random);
}

/** A widget id unique among the widgets of every screen. */
export function newWidgetId(app: HmiApplication, random?: RandomSource): string {
  return uniqueRandomId("w", 7, idsOf(app.screens.flatMap((s) => s.widgets)), random);
}
