// Buttons, lamps and the other pressable or state-showing widgets.

import { bindingTruth } from "../../expr/bindings";
import { css, div, setChangedStyle } from "../dom";
import { safeColour } from "../widgetValues";
import {
  boxStyle,
  firstAnimFill,
  fontSize,
  lit,
  pressable,
  strokeWidth,
  textStyle,
  value,
  type Draw,
  type Drawer,
  type Updater,
} from "./shared";

export const BUTTON_DRAWERS: Record<string, Drawer> = {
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
};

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
