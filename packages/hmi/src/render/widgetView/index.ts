// Draws one widget as DOM: an absolutely placed box at its rect. Design mode
// (no tag context) shows preview values; operate mode shows live values and
// runs presses. Pictures brought in are cleaned at draw time and shown as
// images, so nothing in them can run or fetch. The kinds that change most often
// in operate mode keep their nodes and take new values in place. Each widget
// family draws in its own file; this one places the box and keeps its updater.

import type { HmiWidget } from "../../model/types";
import { div } from "../dom";
import { appearance, type Appearance } from "../widgetValues";
import { ALARM_DRAWERS } from "./alarmLists";
import { BUTTON_DRAWERS } from "./buttonsAndLamps";
import { placeholder, type Drawer, type Updater, type WidgetViewInput } from "./shared";
import { SYMBOL_DRAWERS } from "./symbolsAndPictures";
import { CHART_DRAWERS } from "./trendsAndCharts";
import { VALUE_DRAWERS } from "./valuesAndBars";

export { RASTER_DATA_URL } from "./symbolsAndPictures";
export type { WidgetViewInput } from "./shared";

const DRAWERS: Readonly<Record<string, Drawer>> = {
  ...SYMBOL_DRAWERS,
  ...BUTTON_DRAWERS,
  ...VALUE_DRAWERS,
  ...CHART_DRAWERS,
  ...ALARM_DRAWERS,
};

/** The widget's box, or null when an animation hides it. */
export function drawWidget(doc: Document, input: WidgetViewInput): HTMLDivElement | null {
  const w = input.widget;
  const look = appearance(w, input.ctx);
  if (look.hidden) return null;
  const r = w.rect;
  const width = Math.max(0, Number(r.w) || 0);
  const height = Math.max(0, Number(r.h) || 0);
  const box = div(doc, {
    position: "absolute",
    left: `${Number(r.x) || 0}px`,
    top: `${Number(r.y) || 0}px`,
    width: `${width}px`,
    height: `${height}px`,
    opacity: boxOpacity(w, look),
  });
  if (typeof w.rotation === "number" && w.rotation !== 0) box.style.transform = `rotate(${w.rotation}deg)`;
  box.dataset.widgetId = w.id;
  box.dataset.kind = w.kind;
  if (typeof w.name === "string") box.setAttribute("aria-label", w.name);
  const drawer = DRAWERS[w.kind];
  const d = { doc, w, box, look, ctx: input.ctx, input, width, height, live: input.live };
  if (drawer === undefined) placeholder(d, String(w.kind));
  else {
    const update = drawer(d);
    if (update && input.ctx !== null) {
      UPDATERS.set(box, update);
      OPACITY.set(box, boxOpacity(w, look));
    }
  }
  return box;
}

const UPDATERS = new WeakMap<HTMLElement, Updater>();
/** The opacity last given to a box drawn live. */
const OPACITY = new WeakMap<HTMLElement, string>();

const boxOpacity = (w: HmiWidget, look: Appearance): string =>
  String(look.opacity * (typeof w.opacity === "number" ? w.opacity : 1));

/**
 * Puts new live values of the widget drawn into `box` in place, keeping its nodes.
 * False when it cannot (not drawn live, a kind drawn whole, hidden now, or a
 * change of shape): then draw it afresh.
 */
export function updateWidgetView(box: HTMLElement, input: WidgetViewInput): boolean {
  const update = UPDATERS.get(box);
  const w = input.widget;
  if (update === undefined || input.ctx === null) return false;
  const look = appearance(w, input.ctx);
  if (look.hidden) return false;
  const width = Math.max(0, Number(w.rect.w) || 0);
  const height = Math.max(0, Number(w.rect.h) || 0);
  const doc = box.ownerDocument;
  if (!update({ doc, w, box: box as HTMLDivElement, look, ctx: input.ctx, input, width, height, live: input.live }))
    return false;
  const opacity = boxOpacity(w, look);
  if (OPACITY.get(box) !== opacity) {
    box.style.opacity = opacity;
    OPACITY.set(box, opacity);
  }
  return true;
}
