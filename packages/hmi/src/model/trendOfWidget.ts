// The trend a trend or XY chart widget shows, and the pens it draws: the trend's
// own pen list, so a pen added anywhere is drawn everywhere.

import { isColourText } from "./colour";
import type { HmiApplication, HmiWidget, TrendDef } from "./types";

export interface DrawnPen {
  readonly colour: string;
  readonly label?: string;
}

const DEFAULT_PEN: DrawnPen = { colour: "#3FBFB5" };

/** The widget's `config.trendId` trend, else the first trend. */
export function trendOfWidget(app: Pick<HmiApplication, "trends">, widget: HmiWidget): TrendDef | undefined {
  const trends = Array.isArray(app.trends) ? app.trends : [];
  const id = widget.config?.trendId;
  return (typeof id === "string" && id !== "" ? trends.find((t) => t?.id === id) : undefined) ?? trends[0];
}

/** The trend's pens with their colours; a widget without a trend keeps its own list, else one default pen. */
export function drawnPens(trend: TrendDef | undefined, widget: HmiWidget): DrawnPen[] {
  const own = widget.config?.pens;
  const pens: readonly unknown[] =
    trend !== undefined && Array.isArray(trend.pens) ? trend.pens : Array.isArray(own) ? own : [DEFAULT_PEN];
  return pens.map((p) => {
    const pen = (typeof p === "object" && p !== null ? p : {}) as { colour?: unknown; label?: unknown };
    return {
      colour: isColourText(pen.colour) ? pen.colour : DEFAULT_PEN.colour,
      ...(typeof pen.label === "string" ? { label: pen.label } : {}),
    };
  });
}
