// Faceplate instances turned into positioned widgets, with "{{Param}}"
// placeholders filled from the instance's arguments.

import type { Binding, FaceplateDef, HmiAction, HmiWidget, WidgetAnimation } from "../model/types";

/** Replaces each {{name}} whose argument is given and not empty; leaves the rest as it stands. */
export function fillTemplate(text: string, args: Readonly<Record<string, string>>): string {
  return text.replace(/\{\{\s*([A-Za-z_][A-Za-z0-9_]*)\s*\}\}/g, (whole, name: string) => {
    const value = Object.hasOwn(args, name) ? args[name] : undefined;
    return typeof value === "string" && value !== "" ? value : whole;
  });
}

function fillBinding(b: Binding | undefined, args: Readonly<Record<string, string>>): Binding | undefined {
  if (typeof b !== "object" || b === null) return b;
  if ((b.kind === "plc" || b.kind === "hmi") && typeof b.tag === "string")
    return { ...b, tag: fillTemplate(b.tag, args) };
  if (b.kind === "expr" && typeof b.source === "string") return { ...b, source: fillTemplate(b.source, args) };
  return b;
}

function fillActions(list: readonly HmiAction[] | undefined, args: Readonly<Record<string, string>>) {
  if (!Array.isArray(list)) return list;
  return list.map((a) =>
    (a?.kind === "setTag" || a?.kind === "toggleTag") && typeof a.target?.tag === "string"
      ? { ...a, target: { ...a.target, tag: fillTemplate(a.target.tag, args) } }
      : a,
  );
}

export interface Expansion {
  readonly widgets: readonly HmiWidget[];
  readonly problem?: string;
}

export function expandFaceplate(instance: HmiWidget, faceplates: readonly FaceplateDef[]): Expansion {
  if (instance.kind !== "faceplate") return { widgets: [instance] };
  const id = instance.faceplate?.id;
  if (typeof id !== "string" || id === "") return { widgets: [], problem: "No faceplate chosen." };
  const def = faceplates.find((f) => f?.id === id);
  if (def === undefined) return { widgets: [], problem: `Faceplate "${id}" is not in this document.` };
  const children = Array.isArray(def.widgets) ? def.widgets : [];
  if (children.some((c) => c?.kind === "faceplate")) {
    return { widgets: [], problem: `"${def.name}" contains another faceplate, which is not expanded. Flatten it.` };
  }
  const sx = def.size?.width ? instance.rect.w / def.size.width : 1;
  const sy = def.size?.height ? instance.rect.h / def.size.height : 1;
  const args: Record<string, string> = Object.create(null);
  Object.assign(args, instance.faceplate?.args ?? {});
  for (const p of Array.isArray(def.params) ? def.params : []) {
    if ((args[p.name] ?? "") === "" && p.default !== undefined) args[p.name] = p.default;
  }
  const widgets = children.map((c, i): HmiWidget => {
    const filled: HmiWidget = {
      ...c,
      id: `${instance.id}:${c.id ?? i}`,
      rect: {
        x: instance.rect.x + c.rect.x * sx,
        y: instance.rect.y + c.rect.y * sy,
        w: c.rect.w * sx,
        h: c.rect.h * sy,
      },
      z: (instance.z ?? 0) + (c.z ?? 0) / 1000,
      locked: true,
    };
    const requiresRole = c.requiresRole ?? instance.requiresRole;
    return {
      ...filled,
      ...(typeof c.text === "string" ? { text: fillTemplate(c.text, args) } : {}),
      ...(typeof c.name === "string" ? { name: fillTemplate(c.name, args) } : {}),
      ...(c.value === undefined ? {} : { value: fillBinding(c.value, args) }),
      ...(Array.isArray(c.animations)
        ? {
            animations: c.animations.map((a: WidgetAnimation) => ({
              ...a,
              when: fillBinding(a.when, args) as Binding,
            })),
          }
        : {}),
      ...(c.onPress === undefined ? {} : { onPress: fillActions(c.onPress, args) }),
      ...(c.onRelease === undefined ? {} : { onRelease: fillActions(c.onRelease, args) }),
      ...(c.pipe?.flowing === undefined ? {} : { pipe: { ...c.pipe, flowing: fillBinding(c.pipe.flowing, args) } }),
      ...(requiresRole === undefined ? {} : { requiresRole }),
    };
  });
  return { widgets };
}

/** What a screen draws, in order: expanded faceplate children by z, then its own widgets by z. */
export function screenDrawList(widgets: readonly HmiWidget[], faceplates: readonly FaceplateDef[]): HmiWidget[] {
  const children: HmiWidget[] = [];
  const own: HmiWidget[] = [];
  for (const w of widgets) {
    if (typeof w !== "object" || w === null || typeof w.rect !== "object" || w.rect === null) continue;
    if (w.kind === "faceplate") {
      const { widgets: expanded } = expandFaceplate(w, faceplates);
      if (expanded.length > 0) {
        children.push(...expanded);
        continue;
      }
    }
    own.push(w);
  }
  const byZ = (a: HmiWidget, b: HmiWidget) => (a.z ?? 0) - (b.z ?? 0);
  return [...children.sort(byZ), ...own.sort(byZ)];
}
