// Editing operations on one screen of an HMI application. Each returns the
// next document; the designer commits it as one undoable step.

import type { RandomSource } from "../model/ids";
import { newScreenId, newWidgetId } from "../model/newItems";
import type { HmiApplication, HmiScreen, HmiWidget } from "../model/types";
import { widgetKindInfo } from "../model/widgetKinds";

function withScreen(app: HmiApplication, screenId: string, edit: (s: HmiScreen) => HmiScreen): HmiApplication {
  return { ...app, screens: app.screens.map((s) => (s.id === screenId ? edit(s) : s)) };
}

/** A new widget of `kind` at 40, 40 in the kind's default size. */
export function newWidget(app: HmiApplication, kind: string, symbol?: string, random?: RandomSource): HmiWidget {
  const info = widgetKindInfo(kind);
  return {
    id: newWidgetId(app, random),
    kind,
    ...(symbol === undefined ? {} : { symbol }),
    rect: { x: 40, y: 40, w: info?.w ?? 96, h: info?.h ?? 72 },
    fill: "#D8DCDF",
    stroke: "#3A4550",
    strokeWidth: 1.5,
    fontSize: 14,
    ...(kind === "button" ? { text: "Button" } : kind === "text" ? { text: "Text" } : {}),
    min: 0,
    max: 100,
    ...(info?.config === undefined ? {} : { config: structuredClone(info.config) }),
  };
}

export function addWidget(app: HmiApplication, screenId: string, widget: HmiWidget): HmiApplication {
  return withScreen(app, screenId, (s) => ({ ...s, widgets: [...s.widgets, widget] }));
}

export function updateWidget(
  app: HmiApplication,
  screenId: string,
  widgetId: string,
  patch: Partial<HmiWidget>,
): HmiApplication {
  return withScreen(app, screenId, (s) => ({
    ...s,
    widgets: s.widgets.map((w) => (w.id === widgetId ? { ...w, ...patch } : w)),
  }));
}

export function deleteWidget(app: HmiApplication, screenId: string, widgetId: string): HmiApplication {
  return withScreen(app, screenId, (s) => ({ ...s, widgets: s.widgets.filter((w) => w.id !== widgetId) }));
}

/** A deep copy with a new id, placed at `at`. */
export function copyOf(
  app: HmiApplication,
  widget: HmiWidget,
  at: { x: number; y: number },
  random?: RandomSource,
): HmiWidget {
  const copy = structuredClone(widget) as HmiWidget;
  return { ...copy, id: newWidgetId(app, random), rect: { ...copy.rect, x: at.x, y: at.y } };
}

/** Duplicate: 16 px right and down of the original. */
export function duplicatePlace(widget: HmiWidget): { x: number; y: number } {
  return { x: widget.rect.x + 16, y: widget.rect.y + 16 };
}

/** Bring to front (largest z + 1) or send to back (smallest z - 1); absent z counts as 0. */
export function restack(app: HmiApplication, screenId: string, widgetId: string, front: boolean): HmiApplication {
  const screen = app.screens.find((s) => s.id === screenId);
  if (screen === undefined) return app;
  const zs = screen.widgets.map((w) => w.z ?? 0);
  const z = front ? Math.max(...zs) + 1 : Math.min(...zs) - 1;
  return updateWidget(app, screenId, widgetId, { z });
}

/** New screen "Screen {n}", slug "screen-{n}", in the application's default size. */
export function addScreen(app: HmiApplication, random?: RandomSource): { app: HmiApplication; screenId: string } {
  const n = app.screens.length + 1;
  const screen: HmiScreen = {
    id: newScreenId(app, random),
    name: `Screen ${n}`,
    slug: `screen-${n}`,
    size: app.defaultSize,
    background: "#E8EAEC",
    widgets: [],
  };
  return { app: { ...app, screens: [...app.screens, screen] }, screenId: screen.id };
}
