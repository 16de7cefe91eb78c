// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import {
  drawWidget,
  newApplication,
  ScreenView,
  updateWidgetView,
  type HmiApplication,
  type HmiWidget,
} from "../../src/index";
import { ctxWith } from "./tagContext";

const rect = { x: 10, y: 20, w: 96, h: 96 };
const bound = { kind: "hmi", tag: "V" } as const;
const alarmed = [{ id: "a1", when: { kind: "expr", source: "{V} > 50" }, fill: "#B4531A" }] as const;

const widgets: [string, HmiWidget][] = [
  ["numeric", { id: "n", kind: "numeric", rect, value: bound, decimals: 1, units: "bar" }],
  ["numeric with an animation", { id: "n2", kind: "numeric", rect, value: bound, animations: alarmed }],
  ["text with an animation", { id: "t", kind: "text", rect, text: "Pump", animations: alarmed }],
  ["lamp", { id: "l", kind: "lamp", rect, value: bound }],
  ["bar", { id: "b", kind: "bar", rect, value: bound, animations: alarmed }],
  ["gauge", { id: "g", kind: "gauge", rect, value: bound, animations: alarmed }],
  ["tank", { id: "k", kind: "tank", rect, value: bound }],
  ["button", { id: "p", kind: "button", rect, value: bound, animations: alarmed, onPress: [] }],
  ["toggle", { id: "o", kind: "toggle", rect, value: bound }],
  ["library symbol", { id: "s", kind: "symbol", rect, symbol: "tank", value: bound, animations: alarmed }],
];

describe("updateWidgetView", () => {
  // Every step: 0 (nothing, an arc left out), 30, 80 (animated), back to 0, and a missing value.
  it.each(widgets)("brings a %s to exactly what a fresh draw shows, keeping its node", (_name, widget) => {
    const box = drawWidget(document, { widget, ctx: ctxWith({ V: 0 }) }) as HTMLElement;
    for (const values of [{ V: 30 }, { V: 80 }, { V: 0 }, {}] as Record<string, number>[]) {
      const ctx = ctxWith(values);
      const fresh = drawWidget(document, { widget, ctx }) as HTMLElement;
      const kept = updateWidgetView(box, { widget, ctx });
      // A tank whose colours change is drawn afresh instead.
      if (!kept) {
        expect(widget.kind).toBe("tank");
        continue;
      }
      expect(box.outerHTML).toBe(fresh.outerHTML);
    }
  });

  it("keeps the text nodes of numbers and gauges, giving them the new text", () => {
    for (const kind of ["numeric", "gauge"]) {
      const widget: HmiWidget = { id: kind, kind, rect, value: bound };
      const box = drawWidget(document, { widget, ctx: ctxWith({ V: 1 }) }) as HTMLElement;
      const texts = () => {
        const walker = document.createTreeWalker(box, NodeFilter.SHOW_TEXT);
        const found: Node[] = [];
        while (walker.nextNode()) found.push(walker.currentNode);
        return found;
      };
      const before = texts();
      expect(updateWidgetView(box, { widget, ctx: ctxWith({ V: 42 }) })).toBe(true);
      expect(
        texts().every((t, i) => t === before[i]),
        kind,
      ).toBe(true);
      expect(box.textContent).toBe("42");
    }
  });

  it("refuses what it cannot do in place: design drawings, kinds drawn whole, and a widget hidden now", () => {
    const lamp: HmiWidget = { id: "l", kind: "lamp", rect, value: bound };
    const designed = drawWidget(document, { widget: lamp, ctx: null }) as HTMLElement;
    expect(updateWidgetView(designed, { widget: lamp, ctx: ctxWith({ V: 1 }) })).toBe(false);
    const clock: HmiWidget = { id: "c", kind: "clock", rect };
    const clockBox = drawWidget(document, { widget: clock, ctx: ctxWith({}) }) as HTMLElement;
    expect(updateWidgetView(clockBox, { widget: clock, ctx: ctxWith({}) })).toBe(false);
    const hiding: HmiWidget = {
      ...lamp,
      animations: [{ id: "h", when: { kind: "expr", source: "{V} > 0" }, hidden: true }],
    };
    const shown = drawWidget(document, { widget: hiding, ctx: ctxWith({ V: 0 }) }) as HTMLElement;
    expect(updateWidgetView(shown, { widget: hiding, ctx: ctxWith({ V: 1 }) })).toBe(false);
    const tank: HmiWidget = { id: "k", kind: "tank", rect, value: bound, animations: alarmed };
    const tankBox = drawWidget(document, { widget: tank, ctx: ctxWith({ V: 0 }) }) as HTMLElement;
    expect(updateWidgetView(tankBox, { widget: tank, ctx: ctxWith({ V: 20 }) })).toBe(true);
    expect(updateWidgetView(tankBox, { widget: tank, ctx: ctxWith({ V: 80 }) })).toBe(false);
  });
});

describe("ScreenView in operate mode", () => {
  const app = (widgets: HmiWidget[]): HmiApplication => {
    const a = newApplication();
    return { ...a, screens: [{ ...(a.screens[0] as HmiApplication["screens"][number]), widgets }] };
  };

  it("keeps a held button's node while its value changes, and still draws afresh what it must", () => {
    const button: HmiWidget = { id: "p", kind: "toggle", rect, value: bound, onPress: [] };
    const tank: HmiWidget = { id: "k", kind: "tank", rect, value: bound, animations: alarmed };
    const doc = app([button, tank]);
    const screen = doc.screens[0] as HmiApplication["screens"][number];
    const host = document.createElement("div");
    const pressed: string[] = [];
    const view = new ScreenView(host, { onPress: (w) => pressed.push(w.id) });
    view.render({ screen, app: doc, ctx: ctxWith({ V: 0 }) });
    const held = host.querySelector("button") as HTMLButtonElement;
    const tankBox = host.querySelector('[data-widget-id="k"]');
    held.dispatchEvent(new Event("pointerdown"));
    expect(view.render({ screen, app: doc, ctx: ctxWith({ V: 80 }) })).toBe(2);
    expect(host.querySelector("button")).toBe(held);
    expect(held.style.background).toBe("rgb(63, 191, 181)");
    expect(host.querySelector('[data-widget-id="k"]')).not.toBe(tankBox);
    held.dispatchEvent(new Event("pointerdown"));
    expect(pressed).toEqual(["p", "p"]);
    expect(Array.from(host.children).map((c) => (c as HTMLElement).dataset.widgetId)).toEqual(["p", "k"]);
  });
});
