// What every widget drawer shares: the drawing context, styling of the box and its text,
// presses, and updaters that take new values in place.

import { bindingNumber, bindingTruth } from "../../expr/bindings";
import type { TagContext } from "../../expr/tagSpace";
import { roleAllows } from "../../model/roles";
import type { HmiWidget, Role, SymbolStyle } from "../../model/types";
import type { AlarmItem } from "../../runtime/alarmLists";
import type { LiveData } from "../../runtime/hmiRuntime";
import { css } from "../dom";
import { fraction, safeColour, type Appearance } from "../widgetValues";

export interface WidgetViewInput {
  readonly widget: HmiWidget;
  /** Null in design mode. */
  readonly ctx: TagContext | null;
  readonly role?: Role;
  readonly symbolStyle?: SymbolStyle;
  readonly live?: LiveData;
  readonly onPress?: (widget: HmiWidget) => void;
  readonly onRelease?: (widget: HmiWidget) => void;
}

export interface Draw {
  readonly doc: Document;
  readonly w: HmiWidget;
  readonly box: HTMLDivElement;
  readonly look: Appearance;
  readonly ctx: TagContext | null;
  readonly input: WidgetViewInput;
  readonly width: number;
  readonly height: number;
  readonly live?: LiveData;
}

export const value = (d: Draw): number | null => (d.ctx === null ? null : bindingNumber(d.w.value, d.ctx));
export const lit = (d: Draw): boolean => d.ctx !== null && bindingTruth(d.w.value, d.ctx);
export const firstAnimFill = (w: HmiWidget): string | undefined => {
  const fill = Array.isArray(w.animations) ? w.animations[0]?.fill : undefined;
  return fill === undefined ? undefined : safeColour(fill, "") || undefined;
};
export const fontSize = (w: HmiWidget): number => w.text_?.fontSize ?? w.fontSize ?? 14;
export const strokeWidth = (w: HmiWidget): number => (typeof w.strokeWidth === "number" ? w.strokeWidth : 1.5);
export const rangeFraction = (d: Draw, designValue: number): number =>
  fraction(d.ctx === null ? designValue : value(d), d.w.min ?? 0, d.w.max ?? 100);

export function boxStyle(d: Draw, el: HTMLElement = d.box): void {
  const w = d.w;
  const sw = strokeWidth(w);
  const fillTo = safeColour(w.fillTo, "");
  const angle = typeof w.gradientAngle === "number" ? w.gradientAngle : 180;
  const line = w.lineStyle === "dashed" || w.lineStyle === "dotted" ? w.lineStyle : "solid";
  css(el, {
    background: fillTo !== "" ? `linear-gradient(${angle}deg, ${d.look.fill}, ${fillTo})` : d.look.fill,
    ...(sw > 0 ? { border: `${sw}px ${line} ${d.look.stroke}` } : {}),
    borderRadius: `${typeof w.radius === "number" ? w.radius : 2}px`,
    boxSizing: "border-box",
    ...(w.shadow ? { boxShadow: "0 2px 6px rgba(15,26,36,0.28)" } : {}),
  });
}

export function textStyle(d: Draw, el: HTMLElement = d.box, monospace = false): void {
  const t = d.w.text_ ?? {};
  css(el, {
    color: d.look.stroke,
    fontFamily: t.fontFamily ?? (monospace ? "ui-monospace, monospace" : "ui-sans-serif, system-ui, sans-serif"),
    fontSize: `${fontSize(d.w)}px`,
    fontWeight: String(t.fontWeight ?? 400),
    fontStyle: t.italic ? "italic" : "normal",
    textDecoration: t.underline ? "underline" : "none",
    letterSpacing: `${t.letterSpacing ?? 0}px`,
    lineHeight: String(t.lineHeight ?? 1.2),
    textTransform: t.transform ?? "none",
    textAlign: t.align ?? "left",
    display: "flex",
    flexDirection: "column",
    justifyContent: t.valign === "top" ? "flex-start" : t.valign === "bottom" ? "flex-end" : "center",
    whiteSpace: t.wrap === false ? "nowrap" : "normal",
    overflow: "hidden",
  });
}

export function polylinePoints(d: Draw): string {
  const pts =
    Array.isArray(d.w.points) && d.w.points.length > 1
      ? d.w.points
      : [
          { x: 0, y: d.height / 2 },
          { x: d.width, y: d.height / 2 },
        ];
  return pts.map((p) => `${p.x},${p.y}`).join(" ");
}

export function placeholder(d: Draw, text: string): void {
  css(d.box, {
    border: `1px dashed ${d.look.stroke}`,
    color: d.look.stroke,
    fontSize: "11px",
    display: "flex",
    alignItems: "center",
    justifyContent: "center",
    boxSizing: "border-box",
  });
  d.box.textContent = text;
}

export function pressable(d: Draw, el: HTMLElement, releaseToo: boolean): void {
  const allowed = roleAllows(d.input.role ?? "engineer", d.w.requiresRole);
  if (d.ctx === null || !allowed) {
    el.setAttribute("disabled", "");
    if (!allowed) {
      el.title = `Needs the ${d.w.requiresRole} role`;
      // Refused looks refused, not only in its tooltip.
      css(el, { opacity: "0.5", cursor: "not-allowed" });
    }
    return;
  }
  el.addEventListener("pointerdown", () => d.input.onPress?.(d.w));
  if (releaseToo) {
    for (const type of ["pointerup", "pointerleave", "pointercancel"])
      el.addEventListener(type, () => d.input.onRelease?.(d.w));
  }
}

export function alarmRows(d: Draw): readonly AlarmItem[] {
  return d.live?.alarms ?? [];
}

/** Puts new values of the same widget into its drawn nodes; false when it must be drawn afresh. */
export type Updater = (d: Draw) => boolean;
export type Drawer = (d: Draw) => Updater | void;

export const sameLook = (a: Appearance, b: Appearance): boolean =>
  a.fill === b.fill && a.stroke === b.stroke && a.opacity === b.opacity;

/** An updater that runs `style` again only when an animation changed the colours. */
export function whenLookChanges(first: Draw, style: (d: Draw) => void): Updater {
  let drawn = first.look;
  return (d) => {
    if (!sameLook(drawn, d.look)) style(d);
    drawn = d.look;
    return true;
  };
}

/** The element's text; a lone text node keeps its node and takes the new text. */
export function setText(el: Element, text: string): void {
  const only = el.firstChild;
  if (only !== null && only === el.lastChild && only.nodeType === 3) {
    if ((only as Text).data !== text) (only as Text).data = text;
  } else if (el.textContent !== text) el.textContent = text;
}
