// Draws a screen into a container and keeps it current: after each tick only
// the widgets whose inputs changed are drawn again, in place where the kind allows
// (its nodes stay, so a button held down stays the same node).

import { evaluateBinding } from "../expr/bindings";
import type { TagContext } from "../expr/tagSpace";
import type { HmiApplication, HmiScreen, HmiWidget, Role } from "../model/types";
import type { AlarmItem } from "../runtime/alarmLists";
import type { LiveData } from "../runtime/hmiRuntime";
import { css, div } from "./dom";
import { screenDrawList } from "./faceplates";
import { drawWidget, updateWidgetView, type WidgetViewInput } from "./widgetView";
import { priorityStyle, safeColour, timeText } from "./widgetValues";

export interface ScreenInput {
  readonly screen: HmiScreen;
  readonly app: HmiApplication;
  /** Null in design mode. */
  readonly ctx: TagContext | null;
  readonly role?: Role;
  readonly liveData?: (widget: HmiWidget) => LiveData | undefined;
  readonly popped?: readonly AlarmItem[];
}

export interface ScreenHandlers {
  readonly onPress?: (widget: HmiWidget) => void;
  readonly onRelease?: (widget: HmiWidget) => void;
  readonly onAcknowledge?: (alarmId: string) => void;
  readonly onClosePopup?: (alarmId: string) => void;
}

/**
 * Every value a widget reads, with its live data; null in design mode. For one
 * widget object the list always has the same shape, so equal lists draw the same.
 */
function reading(w: HmiWidget, ctx: TagContext | null, live: LiveData | undefined): readonly unknown[] | null {
  if (ctx === null) return null;
  const values: unknown[] = [evaluateBinding(w.value, ctx).value];
  const read = (b: unknown) => values.push(evaluateBinding(b as never, ctx).value);
  if (Array.isArray(w.animations)) for (const a of w.animations) read(a?.when);
  read(w.pipe?.flowing);
  const config = w.config ?? {};
  if (Array.isArray(config.lamps)) for (const l of config.lamps as { when?: unknown }[]) read(l?.when);
  if (Array.isArray(config.rows)) for (const r of config.rows as { value?: unknown }[]) read(r?.value);
  if (live !== undefined) values.push(live);
  return values;
}

/** Binding values are plain; live data is compared by what it holds unless it is the same object. */
const sameValue = (a: unknown, b: unknown): boolean =>
  Object.is(a, b) ||
  (typeof a === "object" &&
    a !== null &&
    typeof b === "object" &&
    b !== null &&
    JSON.stringify(a) === JSON.stringify(b));

function sameReading(a: readonly unknown[] | null, b: readonly unknown[] | null): boolean {
  if (a === null || b === null) return a === b;
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) if (!sameValue(a[i], b[i])) return false;
  return true;
}

interface Drawn {
  readonly widget: HmiWidget;
  readonly sig: readonly unknown[] | null;
  readonly el: HTMLElement | null;
}

export class ScreenView {
  private readonly container: HTMLElement;
  private readonly handlers: ScreenHandlers;
  private drawn = new Map<string, Drawn>();
  private order = "";
  private popup: HTMLElement | null = null;
  private popupSig = "";
  private poppedShown: readonly AlarmItem[] | null = null;
  /** The draw list and what it was made from. */
  private list: { widgets: unknown; faceplates: unknown; list: HmiWidget[] } | null = null;
  private containerStyle = "";

  constructor(container: HTMLElement, handlers: ScreenHandlers = {}) {
    this.container = container;
    this.handlers = handlers;
  }

  /** Draws what changed; answers how many widgets were drawn again. */
  render(input: ScreenInput): number {
    const doc = this.container.ownerDocument;
    const list = this.drawList(input);
    const style = {
      position: "relative",
      width: `${input.screen.size.width}px`,
      height: `${input.screen.size.height}px`,
      background: safeColour(input.screen.background, "#E8EAEC"),
      overflow: "hidden",
    };
    const styleKey = `${style.width} ${style.height} ${style.background}`;
    if (styleKey !== this.containerStyle) {
      css(this.container, style);
      this.containerStyle = styleKey;
    }
    const next = new Map<string, Drawn>();
    const common = {
      ctx: input.ctx,
      role: input.role ?? input.app.role,
      symbolStyle: input.app.symbolStyle ?? "schematic",
      ...(this.handlers.onPress === undefined ? {} : { onPress: this.handlers.onPress }),
      ...(this.handlers.onRelease === undefined ? {} : { onRelease: this.handlers.onRelease }),
    };
    let redrawn = 0;
    let placed = false; // a node that has no place yet
    for (const w of list) {
      const live = input.liveData?.(w);
      const sig = reading(w, input.ctx, live);
      const old = this.drawn.get(w.id);
      if (old !== undefined && old.widget === w && sameReading(old.sig, sig)) {
        next.set(w.id, old);
        continue;
      }
      const view: WidgetViewInput = live === undefined ? { ...common, widget: w } : { ...common, widget: w, live };
      redrawn++;
      if (old?.el && old.widget === w && updateWidgetView(old.el, view)) {
        next.set(w.id, { widget: w, sig, el: old.el });
        continue;
      }
      const el = drawWidget(doc, view);
      if (old?.el && el) old.el.replaceWith(el);
      else {
        old?.el?.remove();
        placed ||= el !== null;
      }
      next.set(w.id, { widget: w, sig, el });
    }
    for (const [id, d] of this.drawn) if (!next.has(id)) d.el?.remove();
    this.drawn = next;
    const order = list.map((w) => w.id).join("\n");
    if (placed || order !== this.order) {
      // Appending moves existing nodes, so this restores the stacking order.
      for (const w of list) {
        const el = next.get(w.id)?.el;
        if (el) this.container.appendChild(el);
      }
      this.order = order;
    }
    this.renderPopup(doc, input, list);
    return redrawn;
  }

  /** The widgets in drawing order, made again only for other widgets or faceplates. */
  private drawList(input: ScreenInput): HmiWidget[] {
    const widgets = input.screen.widgets;
    const faceplates = input.app.faceplates;
    if (this.list === null || this.list.widgets !== widgets || this.list.faceplates !== faceplates) {
      const list = screenDrawList(widgets, Array.isArray(faceplates) ? faceplates : []);
      this.list = { widgets, faceplates, list };
    }
    return this.list.list;
  }

  private renderPopup(doc: Document, input: ScreenInput, list: readonly HmiWidget[]): void {
    const popped = input.ctx === null ? [] : (input.popped ?? []);
    const inPlace = this.popup === null || this.popup.parentNode === this.container;
    if (popped === this.poppedShown && inPlace) return;
    this.poppedShown = popped;
    // The box shows the first alarm and how many there are.
    const sig = JSON.stringify([popped.length, popped[0] ?? null]);
    if (sig === this.popupSig && inPlace) return;
    this.popupSig = sig;
    this.popup?.remove();
    this.popup = null;
    const first = popped[0];
    if (first === undefined) return;
    const inset = Math.max(0, ...list.filter((w) => w.kind === "alarmBanner").map((w) => w.rect.y + w.rect.h));
    this.popup = alarmPopup(doc, popped, input.screen.size.width, inset, this.handlers);
    this.container.appendChild(this.popup);
  }
}

/** The box for the first popped alarm, with Close and Acknowledge. */
export function alarmPopup(
  doc: Document,
  popped: readonly AlarmItem[],
  screenWidth: number,
  bannerInset: number,
  handlers: Pick<ScreenHandlers, "onAcknowledge" | "onClosePopup">,
): HTMLElement {
  const a = popped[0] as AlarmItem;
  const s = priorityStyle(a.priority);
  const width = Math.min(screenWidth - 40, 420);
  const box = div(doc, {
    position: "absolute",
    left: `${(screenWidth - width) / 2}px`,
    top: `${bannerInset + 12}px`,
    width: `${width}px`,
    zIndex: "10",
    background: "#FFFFFF",
    border: `2px solid ${s.line}`,
    borderRadius: "3px",
    boxShadow: "0 4px 14px rgba(15,26,36,0.3)",
  });
  box.setAttribute("role", "alertdialog");
  const head = div(doc, {
    display: "flex",
    gap: "8px",
    padding: "6px 10px",
    background: s.background,
    color: s.ink,
    fontWeight: "600",
  });
  head.append(div(doc, {}, s.glyph), div(doc, {}, a.priority.toUpperCase()), div(doc, {}, timeText(a.raisedAt)));
  if (popped.length > 1) head.appendChild(div(doc, { marginLeft: "auto" }, `1 of ${popped.length}`));
  const body = div(doc, { padding: "10px" });
  body.appendChild(div(doc, { fontSize: "14px", color: "#0F1A24" }, a.message));
  if (a.response) body.appendChild(div(doc, { fontSize: "12.5px", color: "#4A5A68", marginTop: "4px" }, a.response));
  const buttons = div(doc, { display: "flex", justifyContent: "flex-end", gap: "8px", padding: "0 10px 10px" });
  const button = (label: string, act: () => void) => {
    const b = doc.createElement("button");
    b.textContent = label;
    b.addEventListener("click", act);
    return b;
  };
  buttons.append(
    button("Close", () => handlers.onClosePopup?.(a.id)),
    button("Acknowledge", () => handlers.onAcknowledge?.(a.id)),
  );
  box.append(head, body, buttons);
  return box;
}
