// Texts, numbers, bars, gauges, tanks, thermometers, clocks and step sequences.

import { attr, css, div, setChangedStyle, svgBox, svgEl } from "../dom";
import { arcPath, dateText, formatValue, fraction, timeText } from "../widgetValues";
import {
  boxStyle,
  firstAnimFill,
  fontSize,
  rangeFraction,
  sameLook,
  setText,
  strokeWidth,
  textStyle,
  value,
  whenLookChanges,
  type Draw,
  type Drawer,
} from "./shared";

export const VALUE_DRAWERS: Record<string, Drawer> = {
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
};
