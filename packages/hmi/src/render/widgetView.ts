// Draws one widget as DOM: an absolutely placed box at its rect. Design mode
// (no tag context) shows preview values; operate mode shows live values and
// runs presses. Pictures brought in are cleaned at draw time and shown as
// images, so nothing in them can run or fetch. The kinds that change most often
// in operate mode keep their nodes and take new values in place.

import { bindingNumber, bindingTruth } from "../expr/bindings";
import type { TagContext } from "../expr/tagSpace";
import { roleAllows } from "../model/roles";
import { drawnPens } from "../model/trendOfWidget";
import type { HmiWidget, Role, SymbolStyle } from "../model/types";
import type { SvgNode } from "../symbols/svgNode";
import type { AlarmItem } from "../runtime/alarmLists";
import type { LiveData } from "../runtime/hmiRuntime";
import { fitSvg } from "../symbols/fitSvg";
import { sanitizeSvg } from "../symbols/sanitizeSvg";
import { symbolSvg } from "../symbols/symbolSvg";
import { attr, css, div, setChangedStyle, svgBox, svgEl, svgFromNode } from "./dom";
import { patchSvgNode } from "./patchSvg";
import {
  appearance,
  arcPath,
  dateText,
  formatValue,
  fraction,
  priorityStyle,
  safeColour,
  timeText,
  type Appearance,
} from "./widgetValues";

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

interface Draw {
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

/** The only pictures drawn from outside text: raster data URLs, so nothing reaches the network. */
export const RASTER_DATA_URL = /^data:image\/(png|jpeg|gif|webp);base64,[A-Za-z0-9+/=\s]*$/;
const cleanSvgCache = new Map<string, string | null>();

/** A cleaned SVG as an image data URL, memoised by its text. */
function svgImageSrc(text: string, width: number, height: number): string | null {
  let clean = cleanSvgCache.get(text);
  if (clean === undefined) {
    clean = sanitizeSvg(text).svg;
    if (cleanSvgCache.size > 200) cleanSvgCache.clear();
    cleanSvgCache.set(text, clean);
  }
  return clean === null ? null : `data:image/svg+xml;charset=utf-8,${encodeURIComponent(fitSvg(clean, width, height))}`;
}

const value = (d: Draw): number | null => (d.ctx === null ? null : bindingNumber(d.w.value, d.ctx));
const lit = (d: Draw): boolean => d.ctx !== null && bindingTruth(d.w.value, d.ctx);
const firstAnimFill = (w: HmiWidget): string | undefined => {
  const fill = Array.isArray(w.animations) ? w.animations[0]?.fill : undefined;
  return fill === undefined ? undefined : safeColour(fill, "") || undefined;
};
const fontSize = (w: HmiWidget): number => w.text_?.fontSize ?? w.fontSize ?? 14;
const strokeWidth = (w: HmiWidget): number => (typeof w.strokeWidth === "number" ? w.strokeWidth : 1.5);
const rangeFraction = (d: Draw, designValue: number): number =>
  fraction(d.ctx === null ? designValue : value(d), d.w.min ?? 0, d.w.max ?? 100);

function boxStyle(d: Draw, el: HTMLElement = d.box): void {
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

function textStyle(d: Draw, el: HTMLElement = d.box, monospace = false): void {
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

function polylinePoints(d: Draw): string {
  const pts =
    Array.isArray(d.w.points) && d.w.points.length > 1
      ? d.w.points
      : [
          { x: 0, y: d.height / 2 },
          { x: d.width, y: d.height / 2 },
        ];
  return pts.map((p) => `${p.x},${p.y}`).join(" ");
}

function placeholder(d: Draw, text: string): void {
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

function pressable(d: Draw, el: HTMLElement, releaseToo: boolean): void {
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

function alarmRows(d: Draw): readonly AlarmItem[] {
  return d.live?.alarms ?? [];
}

/** Puts new values of the same widget into its drawn nodes; false when it must be drawn afresh. */
type Updater = (d: Draw) => boolean;
type Drawer = (d: Draw) => Updater | void;

const sameLook = (a: Appearance, b: Appearance): boolean =>
  a.fill === b.fill && a.stroke === b.stroke && a.opacity === b.opacity;

/** An updater that runs `style` again only when an animation changed the colours. */
function whenLookChanges(first: Draw, style: (d: Draw) => void): Updater {
  let drawn = first.look;
  return (d) => {
    if (!sameLook(drawn, d.look)) style(d);
    drawn = d.look;
    return true;
  };
}

/** The element's text; a lone text node keeps its node and takes the new text. */
function setText(el: Element, text: string): void {
  const only = el.firstChild;
  if (only !== null && only === el.lastChild && only.nodeType === 3) {
    if ((only as Text).data !== text) (only as Text).data = text;
  } else if (el.textContent !== text) el.textContent = text;
}

const DRAWERS: Record<string, Drawer> = {
  rect: (d) => boxStyle(d),
  ellipse: (d) => {
    boxStyle(d);
    d.box.style.borderRadius = "50%";
  },
  line: (d) => {
    const svg = svgBox(d.doc, d.width, d.height);
    svg.setAttribute("role", "img");
    svg.setAttribute("aria-label", d.w.name ?? "line");
    svg.appendChild(svgEl(d.doc, "title")).textContent = d.w.name ?? "Line";
    svg.appendChild(
      svgEl(d.doc, "polyline", {
        points: polylinePoints(d),
        fill: "none",
        stroke: d.look.stroke,
        "stroke-width": strokeWidth(d.w),
        "stroke-linecap": "round",
        "stroke-linejoin": "round",
      }),
    );
    d.box.appendChild(svg);
  },
  text: (d) => {
    textStyle(d);
    d.box.textContent = d.w.text ?? "Text";
    return whenLookChanges(d, textStyle);
  },
  numeric: (d) => {
    const style = (d: Draw) => {
      boxStyle(d);
      textStyle(d, d.box, true);
      d.box.style.textAlign = d.w.text_?.align === "left" || d.w.text_?.align === "center" ? d.w.text_.align : "right";
      d.box.style.padding = "0 6px";
      d.box.style.fontVariantNumeric = "tabular-nums";
    };
    const shown = (d: Draw) => formatValue(d.ctx === null ? 0 : value(d), d.w.decimals, d.w.units);
    style(d);
    d.box.textContent = shown(d);
    const restyle = whenLookChanges(d, style);
    return (d) => {
      restyle(d);
      setText(d.box, shown(d));
      return true;
    };
  },
  lamp: (d) => {
    let shown: boolean | undefined;
    const set = (d: Draw) => {
      const on = lit(d);
      setChangedStyle(d.box, {
        borderRadius: "50%",
        boxSizing: "border-box",
        background: on ? (firstAnimFill(d.w) ?? "#3FBFB5") : d.look.fill,
        border: `${strokeWidth(d.w) + (on ? 1 : 0)}px solid ${d.look.stroke}`,
      });
      if (on !== shown) d.box.dataset.lit = String(on);
      shown = on;
      return true;
    };
    set(d);
    return set;
  },
  bar: (d) => {
    boxStyle(d);
    const vertical = d.height >= d.width;
    const level = d.box.appendChild(div(d.doc, { position: "absolute", left: "0", bottom: "0" }));
    const set = (d: Draw) => {
      const f = rangeFraction(d, 0.6 * (d.w.max ?? 100));
      setChangedStyle(level, {
        background: firstAnimFill(d.w) ?? d.look.stroke,
        opacity: "0.55",
        width: vertical ? "100%" : `${f * 100}%`,
        height: vertical ? `${f * 100}%` : "100%",
      });
      return true;
    };
    set(d);
    const restyle = whenLookChanges(d, boxStyle);
    return (d) => (restyle(d), set(d));
  },
  gauge: (d) => {
    const sw = strokeWidth(d.w);
    const r = Math.max(1, Math.min(d.width, d.height) / 2 - sw - 2);
    const cx = d.width / 2;
    const cy = d.height / 2;
    const f = rangeFraction(d, 0.6 * (d.w.max ?? 100));
    const svg = svgBox(d.doc, d.width, d.height);
    const track = svg.appendChild(
      svgEl(d.doc, "path", {
        d: arcPath(cx, cy, r, 150, 390),
        fill: "none",
        stroke: d.look.fill,
        "stroke-width": 3 * sw,
        "stroke-linecap": "round",
      }),
    );
    const sweep = (f: number) => arcPath(cx, cy, r, 150, 150 + 240 * f);
    // The value's arc is left out at 0.
    const arc = svgEl(d.doc, "path", {
      d: sweep(f),
      fill: "none",
      stroke: firstAnimFill(d.w) ?? d.look.stroke,
      "stroke-width": 3 * sw,
      "stroke-linecap": "round",
    });
    if (f > 0) svg.appendChild(arc);
    const t = svg.appendChild(
      svgEl(d.doc, "text", {
        x: cx,
        y: cy + fontSize(d.w) / 3,
        "text-anchor": "middle",
        "font-family": "monospace",
        "font-size": fontSize(d.w),
        fill: d.look.stroke,
      }),
    );
    t.textContent = formatValue(d.ctx === null ? 0.6 * (d.w.max ?? 100) : value(d), d.w.decimals);
    d.box.appendChild(svg);
    return (d) => {
      const f = rangeFraction(d, 0.6 * (d.w.max ?? 100));
      if (f <= 0) arc.remove();
      else if (arc.parentNode === null) svg.insertBefore(arc, t);
      attr(track, "stroke", d.look.fill);
      attr(arc, "d", sweep(f));
      attr(arc, "stroke", firstAnimFill(d.w) ?? d.look.stroke);
      attr(t, "fill", d.look.stroke);
      setText(t, formatValue(value(d), d.w.decimals));
      return true;
    };
  },
  multistate: (d) => {
    const states = Array.isArray(d.w.config?.states)
      ? (d.w.config.states as { value?: unknown; text?: string; fill?: string }[])
      : [];
    const v = d.ctx === null ? 0 : (value(d) ?? 0);
    const state = states.find((s) => s?.value === v);
    boxStyle(d);
    textStyle(d);
    css(d.box, { background: safeColour(state?.fill, d.look.fill) });
    d.box.style.textAlign = "center";
    d.box.textContent = state?.text ?? states[0]?.text ?? "-";
  },
  button: (d) => drawButton(d),
  toggle: (d) => drawButton(d),
  checkbox: (d) => {
    const b = d.doc.createElement("button");
    const size = fontSize(d.w) + 4;
    css(b, {
      all: "unset",
      display: "flex",
      alignItems: "center",
      gap: "6px",
      width: "100%",
      height: "100%",
      color: d.look.stroke,
      fontSize: `${fontSize(d.w)}px`,
    });
    const square = div(
      d.doc,
      {
        width: `${size}px`,
        height: `${size}px`,
        border: `1.5px solid ${d.look.stroke}`,
        background: lit(d) ? d.look.fill : "transparent",
        textAlign: "center",
        lineHeight: `${size}px`,
      },
      lit(d) ? "\u00D7" : "",
    );
    b.append(square, d.doc.createTextNode(d.w.text ?? "Enabled"));
    pressable(d, b, false);
    if (b.hasAttribute("disabled") && d.ctx !== null) b.style.opacity = "0.5";
    d.box.appendChild(b);
  },
  symbol: (d) => drawSymbol(d),
  trend: (d) => drawTrend(d),
  alarmBanner: (d) => {
    const rows = alarmRows(d);
    const first = rows.find((a) => a.needsAck) ?? rows[0];
    css(d.box, {
      display: "flex",
      alignItems: "center",
      gap: "8px",
      padding: "0 8px",
      boxSizing: "border-box",
      fontSize: `${fontSize(d.w)}px`,
      overflow: "hidden",
      whiteSpace: "nowrap",
    });
    if (first === undefined) {
      d.box.textContent = d.ctx === null ? "Alarm banner" : "No alarms";
      if (d.ctx === null) d.box.style.opacity = "0.55";
      return;
    }
    const s = priorityStyle(first.priority);
    css(d.box, { background: s.background, border: `1px solid ${s.line}`, color: s.ink });
    const msg = div(d.doc, { flex: "1", overflow: "hidden", textOverflow: "ellipsis" }, first.message);
    d.box.append(
      div(d.doc, { fontWeight: "700", fontFamily: "monospace" }, s.glyph),
      div(d.doc, {}, timeText(first.raisedAt)),
      msg,
      div(d.doc, {}, first.needsAck ? "UNACK" : first.state),
    );
    if (rows.length > 1) d.box.appendChild(div(d.doc, {}, `+${rows.length - 1}`));
  },
  alarmBadge: (d) => {
    const rows = alarmRows(d);
    const unack = rows.filter((a) => a.needsAck).length;
    const s = priorityStyle(unack > 0 ? "critical" : "journal");
    css(d.box, {
      background: s.background,
      border: `1px solid ${s.line}`,
      color: s.ink,
      display: "flex",
      flexDirection: "column",
      alignItems: "center",
      justifyContent: "center",
      boxSizing: "border-box",
    });
    d.box.append(
      div(
        d.doc,
        { fontWeight: "700", fontSize: `${Math.max(14, 1.6 * fontSize(d.w))}px` },
        String(d.ctx === null ? 0 : rows.length),
      ),
      div(d.doc, { fontSize: "10px" }, unack > 0 ? `${unack} UNACK` : "ALARMS"),
    );
  },
  alarmMarquee: (d) => {
    const rows = alarmRows(d);
    css(d.box, {
      overflow: "hidden",
      whiteSpace: "nowrap",
      display: "flex",
      alignItems: "center",
      fontSize: `${fontSize(d.w)}px`,
      color: d.look.stroke,
    });
    if (rows.length === 0) {
      d.box.textContent = d.ctx === null ? "Alarm ticker" : "No alarms";
      return;
    }
    const line = div(
      d.doc,
      { animation: "kirv-marquee 18s linear infinite", paddingLeft: "100%" },
      rows.map((a) => `${a.needsAck ? "! " : "\u00B7 "}${a.message}`).join("     "),
    );
    d.box.appendChild(line);
  },
  alarmSummary: (d) => drawAlarmList(d, "Alarm summary"),
  alarmHistory: (d) => drawAlarmList(d, "Alarm summary"),
  pipe: (d) => {
    const bore = Math.max(2, d.w.pipe?.bore ?? 10);
    const points = polylinePoints(d);
    const svg = svgBox(d.doc, d.width, d.height);
    const common = { points, fill: "none", "stroke-linecap": "round", "stroke-linejoin": "round" };
    svg.appendChild(svgEl(d.doc, "polyline", { ...common, stroke: d.look.stroke, "stroke-width": bore + 2 }));
    svg.appendChild(svgEl(d.doc, "polyline", { ...common, stroke: d.look.fill, "stroke-width": bore }));
    if (d.ctx !== null && d.w.pipe?.flowing !== undefined && bindingTruth(d.w.pipe.flowing, d.ctx)) {
      const speed = d.w.pipe.speed || 1;
      svg.appendChild(
        svgEl(d.doc, "polyline", {
          points,
          fill: "none",
          stroke: d.look.stroke,
          "stroke-width": Math.max(2, 0.4 * bore),
          "stroke-linecap": "butt",
          "stroke-dasharray": `${0.8 * bore} ${1.6 * bore}`,
          opacity: 0.55,
          style: `animation: kirv-flow ${Math.max(0.3, 2 / Math.abs(speed))}s linear infinite${speed < 0 ? " reverse" : ""}`,
        }),
      );
    }
    d.box.appendChild(svg);
  },
  tank: (d) => {
    const min = d.w.min ?? 0;
    const max = d.w.max ?? 100;
    const levelOf = (d: Draw) => (d.ctx === null ? (max === min ? 0 : 0.5) : fraction(value(d), min, max));
    const cap = Math.min(10, 0.08 * d.height);
    d.box.appendChild(
      div(d.doc, {
        position: "absolute",
        left: "0",
        top: "0",
        width: "100%",
        height: `${cap}px`,
        background: d.look.stroke,
        opacity: "0.35",
        borderRadius: "4px 4px 0 0",
      }),
    );
    const radius = Math.min(14, d.width / 4);
    const body = div(d.doc, {
      position: "absolute",
      left: "0",
      top: `${cap}px`,
      width: "100%",
      height: `${d.height - cap}px`,
      border: `${strokeWidth(d.w)}px solid ${d.look.stroke}`,
      borderRadius: `0 0 ${radius}px ${radius}px`,
      boxSizing: "border-box",
      overflow: "hidden",
    });
    const liquid = body.appendChild(
      div(d.doc, {
        position: "absolute",
        left: "0",
        bottom: "0",
        width: "100%",
        height: `${levelOf(d) * 100}%`,
        background: d.look.fill,
        transition: "height 220ms linear",
      }),
    );
    for (const f of [0.25, 0.5, 0.75])
      body.appendChild(
        div(d.doc, {
          position: "absolute",
          right: "0",
          bottom: `${f * 100}%`,
          width: `${Math.min(8, 0.22 * d.width)}px`,
          borderTop: `1px solid ${d.look.stroke}`,
          opacity: "0.4",
        }),
      );
    const reading =
      d.ctx === null
        ? null
        : body.appendChild(
            div(
              d.doc,
              {
                position: "absolute",
                bottom: "2px",
                width: "100%",
                textAlign: "center",
                color: d.look.stroke,
                fontSize: "11px",
              },
              formatValue(value(d), d.w.decimals, d.w.units),
            ),
          );
    d.box.appendChild(body);
    const drawnLook = d.look;
    // New colours touch every part: then the tank is drawn afresh.
    return (d) => {
      if (!sameLook(drawnLook, d.look)) return false;
      liquid.style.height = `${levelOf(d) * 100}%`;
      if (reading !== null) setText(reading, formatValue(value(d), d.w.decimals, d.w.units));
      return true;
    };
  },
  thermometer: (d) => {
    const min = d.w.min ?? 0;
    const max = d.w.max ?? 100;
    const level = d.ctx === null ? (max === min ? 0 : 0.5) : fraction(value(d), min, max);
    const bulb = Math.min(d.width, 0.22 * d.height);
    const stem = Math.max(4, 0.45 * bulb);
    const tube = div(d.doc, {
      position: "absolute",
      left: `${(d.width - stem) / 2}px`,
      top: "0",
      width: `${stem}px`,
      height: `${d.height - bulb * 0.8}px`,
      border: `1px solid ${d.look.stroke}`,
      boxSizing: "border-box",
      overflow: "hidden",
    });
    tube.appendChild(
      div(d.doc, {
        position: "absolute",
        bottom: "0",
        width: "100%",
        height: `${level * 100}%`,
        background: d.look.fill,
        transition: "height 220ms linear",
      }),
    );
    d.box.append(
      tube,
      div(d.doc, {
        position: "absolute",
        left: `${(d.width - bulb) / 2}px`,
        bottom: "0",
        width: `${bulb}px`,
        height: `${bulb}px`,
        borderRadius: "50%",
        background: d.look.fill,
        border: `1px solid ${d.look.stroke}`,
        boxSizing: "border-box",
      }),
    );
  },
  statusStack: (d) => {
    const lamps = Array.isArray(d.w.config?.lamps)
      ? (d.w.config.lamps as { colour?: string; label?: string; when?: never }[])
      : [];
    css(d.box, {
      display: "flex",
      flexDirection: "column",
      borderRadius: `${Math.min(8, d.width / 3)}px`,
      overflow: "hidden",
      border: `1px solid ${d.look.stroke}`,
      boxSizing: "border-box",
    });
    lamps.forEach((l, i) => {
      const on = d.ctx === null ? i === lamps.length - 1 : bindingTruth(l?.when, d.ctx);
      const lamp = div(d.doc, {
        flex: "1",
        background: on ? safeColour(l?.colour, d.look.stroke) : d.look.stroke,
        opacity: on ? "1" : "0.16",
      });
      lamp.title = l?.label ?? "";
      d.box.appendChild(lamp);
    });
  },
  table: (d) => {
    const rows = Array.isArray(d.w.config?.rows)
      ? (d.w.config.rows as { label?: string; value?: never; decimals?: number; units?: string }[])
      : [];
    boxStyle(d);
    if (rows.length === 0) {
      placeholder(d, "Table: add rows in Properties");
      return;
    }
    const rowH = Math.max(16, Math.min(26, fontSize(d.w) + 8));
    for (const r of rows.slice(0, Math.max(0, Math.floor(d.height / rowH)))) {
      const row = div(d.doc, {
        display: "flex",
        height: `${rowH}px`,
        alignItems: "center",
        padding: "0 4px",
        color: d.look.stroke,
        fontSize: `${fontSize(d.w)}px`,
      });
      const v = d.ctx === null ? 0 : bindingNumber(r?.value, d.ctx);
      row.append(
        div(d.doc, { flex: "1", overflow: "hidden", textOverflow: "ellipsis", whiteSpace: "nowrap" }, r?.label ?? ""),
        div(d.doc, { fontFamily: "monospace" }, formatValue(v, r?.decimals, r?.units)),
      );
      d.box.appendChild(row);
    }
  },
  xyChart: (d) => drawXy(d),
  clock: (d) => {
    textStyle(d);
    d.box.style.alignItems = "center";
    const now = d.live?.now;
    d.box.appendChild(div(d.doc, { fontSize: `${fontSize(d.w) + 4}px`, fontFamily: "monospace" }, timeText(now)));
    if (d.w.config?.date !== false) d.box.appendChild(div(d.doc, {}, dateText(now)));
  },
  steps: (d) => {
    const steps = Array.isArray(d.w.config?.steps) ? (d.w.config.steps as string[]) : ["Fill", "Heat", "Hold", "Drain"];
    const current = d.ctx === null ? 1 : (value(d) ?? 0);
    css(d.box, { display: "flex", flexDirection: d.width >= d.height ? "row" : "column", gap: "2px" });
    steps.forEach((s, i) => {
      const n = i + 1;
      const cell = div(
        d.doc,
        {
          flex: "1",
          display: "flex",
          alignItems: "center",
          justifyContent: "center",
          fontSize: `${fontSize(d.w)}px`,
          color: d.look.stroke,
        },
        String(s),
      );
      if (n === current) css(cell, { fontWeight: "700", background: d.look.fill });
      else cell.style.background = `color-mix(in srgb, ${d.look.stroke} ${n < current ? 40 : 14}%, transparent)`;
      d.box.appendChild(cell);
    });
  },
  radioGroup: (d) => {
    const options = Array.isArray(d.w.config?.options)
      ? (d.w.config.options as { label?: string; value?: unknown }[])
      : [
          { label: "Manual", value: 0 },
          { label: "Auto", value: 1 },
        ];
    const v = d.ctx === null ? options[0]?.value : value(d);
    css(d.box, {
      display: "flex",
      flexDirection: d.width >= d.height ? "row" : "column",
      gap: "6px",
      color: d.look.stroke,
      fontSize: `${fontSize(d.w)}px`,
    });
    for (const o of options) {
      const cell = div(
        d.doc,
        { flex: "1", display: "flex", alignItems: "center", justifyContent: "center" },
        o?.label ?? "",
      );
      if (o?.value === v) css(cell, { fontWeight: "700", background: d.look.fill });
      d.box.appendChild(cell);
    }
  },
  textEntry: (d) => {
    boxStyle(d);
    textStyle(d);
    d.box.style.padding = "0 6px";
    if (d.w.text) d.box.textContent = d.w.text;
    else d.box.appendChild(div(d.doc, { opacity: "0.45" }, "Text entry"));
  },
  faceplate: (d) => placeholder(d, d.w.faceplate?.id ? "Faceplate not found" : "Faceplate: pick one in Properties"),
};
DRAWERS.polyline = DRAWERS.line as Drawer; // drawn like a line

function drawButton(d: Draw): Updater {
  const b = d.doc.createElement("button");
  // A button held down keeps its node while its colours follow the values.
  const set = (d: Draw) => {
    const on = d.w.kind === "toggle" && lit(d);
    setChangedStyle(b, {
      width: "100%",
      height: "100%",
      boxSizing: "border-box",
      border: `${strokeWidth(d.w)}px solid ${d.look.stroke}`,
      borderRadius: "3px",
      background: on ? (firstAnimFill(d.w) ?? "#3FBFB5") : d.look.fill,
      color: d.look.stroke,
      fontSize: `${fontSize(d.w)}px`,
      touchAction: "none",
    });
    return true;
  };
  set(d);
  b.textContent = d.w.text ?? "Button";
  pressable(d, b, true);
  d.box.appendChild(b);
  return set;
}

function drawSymbol(d: Draw): Updater | void {
  const img = d.w.image;
  if (img?.kind === "raster") {
    if (typeof img.src !== "string" || !RASTER_DATA_URL.test(img.src)) return;
    const el = d.doc.createElement("img");
    el.src = img.src;
    el.alt = img.alt ?? d.w.name ?? "symbol";
    css(el, { width: "100%", height: "100%", objectFit: "fill", borderRadius: `${d.w.radius ?? 0}px` });
    d.box.appendChild(el);
    return;
  }
  const svgText = img?.kind === "svg" ? img.svg : typeof d.w.config?.svg === "string" ? d.w.config.svg : undefined;
  if (typeof svgText === "string") {
    const src = svgImageSrc(svgText, d.width, d.height);
    if (src === null) return;
    const el = d.doc.createElement("img");
    el.src = src;
    el.alt = d.w.name ?? "symbol";
    css(el, { width: "100%", height: "100%" });
    d.box.appendChild(el);
    return;
  }
  const style =
    d.w.config?.style === "realistic" || d.w.config?.style === "schematic"
      ? d.w.config.style
      : (d.input.symbolStyle ?? "schematic");
  const drawing = (d: Draw) =>
    symbolSvg(d.w.symbol ?? "tank", {
      width: d.width,
      height: d.height,
      style,
      fill: d.look.fill,
      stroke: d.look.stroke,
      strokeWidth: strokeWidth(d.w),
      level: d.ctx === null ? 0.6 : fraction(value(d), d.w.min ?? 0, d.w.max ?? 100),
      uid: d.w.id,
    });
  let node = drawing(d);
  if (node === null) return;
  const el = d.box.appendChild(svgFromNode(d.doc, node));
  return (d) => {
    const next = drawing(d);
    if (next === null || !patchSvgNode(el, node as SvgNode, next)) return false;
    node = next;
    return true;
  };
}

/** Grid lines at 25, 50 and 75 % of the height. */
function gridLines(d: Draw, svg: SVGElement): void {
  for (const f of [0.25, 0.5, 0.75]) {
    const y = f * d.height;
    svg.appendChild(
      svgEl(d.doc, "line", {
        x1: 0,
        x2: d.width,
        y1: y,
        y2: y,
        stroke: d.look.stroke,
        "stroke-width": 0.5,
        opacity: 0.25,
      }),
    );
  }
}

function drawTrend(d: Draw): void {
  boxStyle(d);
  const svg = svgBox(d.doc, d.width, d.height);
  gridLines(d, svg);
  if (d.ctx === null) {
    const t = svg.appendChild(
      svgEl(d.doc, "text", {
        x: d.width / 2,
        y: d.height / 2,
        "text-anchor": "middle",
        opacity: 0.5,
        fill: d.look.stroke,
      }),
    );
    t.textContent = "Trend";
  } else {
    const pens = d.live?.pens ?? drawnPens(undefined, d.w);
    const samples = d.live?.samples ?? [];
    const min = d.w.min ?? 0;
    const max = d.w.max ?? 100;
    pens.forEach((pen, i) => {
      const pieces: string[][] = [];
      let piece: string[] = [];
      samples.forEach((s, k) => {
        const v = s.v[i];
        if (typeof v !== "number" || !Number.isFinite(v)) {
          if (piece.length > 0) pieces.push(piece);
          piece = [];
          return;
        }
        const x = samples.length < 2 ? 0 : (k / (samples.length - 1)) * d.width;
        // Kept half a line inside the border, so a trace at the ends of the range stays visible.
        const y = Math.min(d.height - 1.5, Math.max(1.5, d.height - ((v - min) / (max - min || 1)) * d.height));
        piece.push(`${x.toFixed(1)},${y.toFixed(1)}`);
      });
      if (piece.length > 0) pieces.push(piece);
      for (const p of pieces) {
        if (p.length === 1) {
          const [x, y] = (p[0] as string).split(",");
          svg.appendChild(
            svgEl(d.doc, "circle", {
              cx: x as string,
              cy: y as string,
              r: 1.6,
              fill: safeColour(pen?.colour, "#3FBFB5"),
            }),
          );
        } else {
          svg.appendChild(
            svgEl(d.doc, "polyline", {
              points: p.join(" "),
              fill: "none",
              stroke: safeColour(pen?.colour, "#3FBFB5"),
              "stroke-width": 1.6,
              "stroke-linecap": "round",
            }),
          );
        }
      }
    });
  }
  for (const [label, y, baseline] of [
    [String(d.w.max ?? 100), 10, "auto"],
    [String(d.w.min ?? 0), d.height - 2, "auto"],
  ] as const) {
    const t = svg.appendChild(
      svgEl(d.doc, "text", {
        x: 2,
        y,
        "font-size": 10,
        "font-family": "monospace",
        opacity: 0.7,
        fill: d.look.stroke,
        "dominant-baseline": baseline,
      }),
    );
    t.textContent = label;
  }
  d.box.appendChild(svg);
}

function drawXy(d: Draw): void {
  boxStyle(d);
  const pts = d.live?.xy ?? [];
  if (pts.length === 0) {
    placeholder(d, d.ctx === null ? "XY chart" : "Waiting for samples");
    return;
  }
  const num = (v: unknown): number | undefined => (typeof v === "number" ? v : undefined);
  const xs = pts.map((p) => p.x);
  const ys = pts.map((p) => p.y);
  const x0 = num(d.w.config?.xMin) ?? Math.min(0, ...xs);
  const x1 = num(d.w.config?.xMax) ?? Math.max(1, ...xs);
  const y0 = d.w.min ?? Math.min(0, ...ys);
  const y1 = d.w.max ?? Math.max(1, ...ys);
  const inset = 6;
  const sx = (x: number) => inset + ((x - x0) / (x1 - x0 || 1)) * (d.width - 2 * inset);
  const sy = (y: number) => d.height - inset - ((y - y0) / (y1 - y0 || 1)) * (d.height - 2 * inset);
  const svg = svgBox(d.doc, d.width, d.height);
  gridLines(d, svg);
  if (pts.length >= 2)
    svg.appendChild(
      svgEl(d.doc, "polyline", {
        points: pts.map((p) => `${sx(p.x).toFixed(1)},${sy(p.y).toFixed(1)}`).join(" "),
        fill: "none",
        stroke: d.look.stroke,
        "stroke-width": 1.4,
      }),
    );
  const last = pts[pts.length - 1] as { x: number; y: number };
  svg.appendChild(svgEl(d.doc, "circle", { cx: sx(last.x), cy: sy(last.y), r: 3, fill: d.look.stroke }));
  d.box.appendChild(svg);
}

function drawAlarmList(d: Draw & { live?: LiveData }, designText: string): void {
  const rows = alarmRows(d);
  css(d.box, {
    border: `1px solid ${d.look.stroke}`,
    boxSizing: "border-box",
    overflow: "hidden",
    color: d.look.stroke,
    fontSize: `${Math.max(9, fontSize(d.w) - 3)}px`,
  });
  if (rows.length === 0) {
    d.box.appendChild(div(d.doc, { padding: "4px" }, d.ctx === null ? designText : "No alarms"));
    return;
  }
  for (const a of rows.slice(0, Math.floor(d.height / 20))) {
    const row = div(d.doc, {
      display: "flex",
      gap: "8px",
      height: "20px",
      alignItems: "center",
      padding: "0 4px",
      background: a.needsAck ? "rgba(180,83,26,0.14)" : "transparent",
    });
    row.append(
      div(d.doc, { fontFamily: "monospace" }, timeText(a.raisedAt)),
      div(d.doc, { flex: "1", overflow: "hidden", textOverflow: "ellipsis", whiteSpace: "nowrap" }, a.message),
      div(d.doc, {}, a.needsAck ? "UNACK" : a.state),
    );
    d.box.appendChild(row);
  }
}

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
