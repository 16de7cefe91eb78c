// @vitest-environment jsdom
import { describe, expect, it, vi } from "vitest";
import {
  drawWidget,
  newApplication,
  ScreenView,
  type AlarmItem,
  type HmiApplication,
  type HmiWidget,
} from "../../src/index";
import { ctxWith } from "./tagContext";

const rect = { x: 10, y: 20, w: 96, h: 36 };

describe("drawWidget", () => {
  it("writes outside text as text, never as markup", () => {
    const el = drawWidget(document, {
      widget: { id: "t", kind: "text", rect, text: '<img src=x onerror="alert(1)">' },
      ctx: null,
    });
    expect(el?.querySelector("img")).toBeNull();
    expect(el?.textContent).toBe('<img src=x onerror="alert(1)">');
  });

  it("shows an imported SVG only as a cleaned image, and refuses raster pictures that are not data", () => {
    const svg =
      '<svg xmlns="http://www.w3.org/2000/svg"><script>alert(1)</script><rect fill="url(http://e/x)" width="5"/></svg>';
    const el = drawWidget(document, { widget: { id: "s", kind: "symbol", rect, config: { svg } }, ctx: null });
    const img = el?.querySelector("img");
    const src = decodeURIComponent(img?.getAttribute("src") ?? "");
    expect(src.startsWith("data:image/svg+xml")).toBe(true);
    expect(src).not.toMatch(/script|http:\/\/e/);
    expect(el?.querySelector("script")).toBeNull();

    const remote = drawWidget(document, {
      widget: { id: "r", kind: "symbol", rect, image: { kind: "raster", src: "http://e/p.png" } },
      ctx: null,
    });
    expect(remote?.querySelector("img")).toBeNull();
    const png = "data:image/png;base64,iVBORw0KGgo=";
    const local = drawWidget(document, {
      widget: { id: "p", kind: "symbol", rect, image: { kind: "raster", src: png, alt: "Pump" } },
      ctx: null,
    });
    expect(local?.querySelector("img")?.getAttribute("alt")).toBe("Pump");
  });

  it("never lets a document colour or font load something", () => {
    const hostile = "url(http://evil/x.png)";
    for (const kind of ["rect", "gauge", "symbol", "lamp", "pipe"]) {
      const widget = {
        id: kind,
        kind,
        rect,
        fill: hostile,
        stroke: "red;background-image:url(http://evil/y.png)",
        fillTo: hostile,
        text_: { fontFamily: "x;background:url(http://evil/z.png)" },
        animations: [{ id: "a1", when: { kind: "const", value: true }, stroke: "image-set('http://evil/w.png' 1x)" }],
        value: { kind: "const", value: 1 },
      } as unknown as HmiWidget;
      const el = drawWidget(document, { widget, ctx: ctxWith({}) });
      expect(el?.outerHTML).not.toMatch(/evil/);
    }
  });

  it("draws a library symbol as SVG nodes", () => {
    const el = drawWidget(document, { widget: { id: "sym", kind: "symbol", rect, symbol: "pump" }, ctx: null });
    expect(el?.querySelector("svg")?.getAttribute("aria-label")).toBe("Pump, centrifugal");
  });

  it("refuses a control the role does not allow, and runs press and release otherwise", () => {
    const onPress = vi.fn();
    const onRelease = vi.fn();
    const widget: HmiWidget = { id: "b", kind: "button", rect, text: "Start", requiresRole: "supervise" };
    const refused = drawWidget(document, { widget, ctx: ctxWith({}), role: "operate", onPress, onRelease });
    const button = refused?.querySelector("button");
    expect(button?.hasAttribute("disabled")).toBe(true);
    expect(button?.title).toBe("Needs the supervise role");
    expect([button?.style.opacity, button?.style.cursor]).toEqual(["0.5", "not-allowed"]);

    const allowed = drawWidget(document, { widget, ctx: ctxWith({}), role: "engineer", onPress, onRelease });
    const b = allowed?.querySelector("button") as HTMLButtonElement;
    b.dispatchEvent(new Event("pointerdown"));
    b.dispatchEvent(new Event("pointerleave"));
    expect(onPress).toHaveBeenCalledWith(widget);
    expect(onRelease).toHaveBeenCalledWith(widget);
    expect(b.style.opacity).not.toBe("0.5");
    const design = drawWidget(document, { widget: { ...widget, requiresRole: undefined }, ctx: null, onPress });
    expect(design?.querySelector("button")?.hasAttribute("disabled")).toBe(true);
  });

  it("draws nothing for a widget a holding animation hides", () => {
    const widget: HmiWidget = {
      id: "h",
      kind: "button",
      rect,
      animations: [{ id: "a1", when: { kind: "const", value: true }, hidden: true }],
    };
    expect(drawWidget(document, { widget, ctx: ctxWith({}) })).toBeNull();
    expect(drawWidget(document, { widget, ctx: null })).not.toBeNull();
  });

  it("draws a lamp lit from its binding and a missing value as ---", () => {
    const lamp: HmiWidget = { id: "l", kind: "lamp", rect, value: { kind: "hmi", tag: "Run" } };
    expect(drawWidget(document, { widget: lamp, ctx: ctxWith({ Run: 1 }) })?.dataset.lit).toBe("true");
    expect(drawWidget(document, { widget: lamp, ctx: ctxWith({ Run: 0 }) })?.dataset.lit).toBe("false");
    const numeric: HmiWidget = { id: "n", kind: "numeric", rect, units: "l", value: { kind: "hmi", tag: "Missing" } };
    expect(drawWidget(document, { widget: numeric, ctx: ctxWith({}) })?.textContent).toBe("--- l");
  });

  it.each([
    "rect",
    "ellipse",
    "line",
    "polyline",
    "pipe",
    "text",
    "numeric",
    "lamp",
    "bar",
    "tank",
    "thermometer",
    "gauge",
    "statusStack",
    "multistate",
    "steps",
    "button",
    "toggle",
    "checkbox",
    "radioGroup",
    "numericEntry",
    "textEntry",
    "slider",
    "selector",
    "trend",
    "xyChart",
    "table",
    "clock",
    "faceplate",
    "alarmSummary",
    "alarmHistory",
    "alarmBanner",
    "alarmBadge",
    "alarmMarquee",
    "symbol",
  ])("draws a bare %s in both modes without failing", (kind) => {
    const widget = { id: kind, kind, rect } as HmiWidget;
    for (const ctx of [null, ctxWith({})]) {
      const el = drawWidget(document, { widget, ctx, live: {} });
      expect(el?.style.left).toBe("10px");
      expect(el?.textContent).not.toMatch(/undefined|NaN/);
    }
  });
});

describe("ScreenView", () => {
  const app = (widgets: HmiWidget[]): HmiApplication => {
    const a = newApplication();
    return { ...a, screens: [{ ...(a.screens[0] as HmiApplication["screens"][number]), widgets }] };
  };

  it("draws again only the widgets whose values changed", () => {
    const widgets: HmiWidget[] = [
      { id: "a", kind: "numeric", rect, value: { kind: "hmi", tag: "A" } },
      { id: "b", kind: "numeric", rect, value: { kind: "hmi", tag: "B" } },
    ];
    const doc = app(widgets);
    const host = document.createElement("div");
    const view = new ScreenView(host);
    const screen = doc.screens[0] as HmiApplication["screens"][number];
    expect(view.render({ screen, app: doc, ctx: ctxWith({ A: 1, B: 2 }) })).toBe(2);
    const b = host.querySelector('[data-widget-id="b"]');
    expect(view.render({ screen, app: doc, ctx: ctxWith({ A: 5, B: 2 }) })).toBe(1);
    expect(host.querySelector('[data-widget-id="b"]')).toBe(b);
    expect(host.querySelector('[data-widget-id="a"]')?.textContent).toBe("5");
    expect(Array.from(host.children).map((c) => (c as HTMLElement).dataset.widgetId)).toEqual(["a", "b"]);
  });

  it("draws a faceplate's children again only when their values change, and a new screen afresh", () => {
    const faceplate = {
      id: "fp",
      name: "Motor",
      size: { width: 100, height: 50 },
      params: [{ name: "Tag", kind: "tag" as const }],
      widgets: [
        { id: "lamp", kind: "lamp", rect: { x: 0, y: 0, w: 20, h: 20 }, value: { kind: "hmi", tag: "{{Tag}}" } },
        { id: "n", kind: "numeric", rect: { x: 30, y: 0, w: 60, h: 20 }, value: { kind: "hmi", tag: "{{Tag}}" } },
      ] as HmiWidget[],
    };
    const instance = {
      id: "m1",
      kind: "faceplate",
      rect: { x: 0, y: 0, w: 100, h: 50 },
      faceplate: { id: "fp", args: { Tag: "A" } },
    } as HmiWidget;
    const doc = { ...app([instance]), faceplates: [faceplate] };
    const screen = doc.screens[0] as HmiApplication["screens"][number];
    const host = document.createElement("div");
    const view = new ScreenView(host);
    expect(view.render({ screen, app: doc, ctx: ctxWith({ A: 1 }) })).toBe(2);
    expect(view.render({ screen, app: doc, ctx: ctxWith({ A: 1 }) })).toBe(0);
    expect(view.render({ screen, app: doc, ctx: ctxWith({ A: 7 }) })).toBe(2);
    expect(host.querySelector('[data-widget-id="m1:n"]')?.textContent).toBe("7");
    const moved = { ...screen, widgets: [{ ...instance, rect: { ...instance.rect, x: 40 } }] };
    expect(view.render({ screen: moved, app: doc, ctx: ctxWith({ A: 7 }) })).toBe(2);
    expect((host.querySelector('[data-widget-id="m1:n"]') as HTMLElement).style.left).toBe("70px");
  });

  it("draws an alarm list again only when what it lists changes", () => {
    const summary: HmiWidget = { id: "s", kind: "alarmSummary", rect: { x: 0, y: 0, w: 300, h: 100 } };
    const doc = app([summary]);
    const screen = doc.screens[0] as HmiApplication["screens"][number];
    const view = new ScreenView(document.createElement("div"));
    const a1: AlarmItem = { id: "a1", message: "Level high", priority: "high", state: "UNACK", needsAck: true };
    const list = [a1];
    const steps: [string, () => AlarmItem[], number][] = [
      ["first draw", () => list, 1],
      ["the same list", () => list, 0],
      ["an equal new list", () => [{ ...a1 }], 0],
      ["acknowledged", () => [{ ...a1, state: "ACK", needsAck: false }], 1],
      ["cleared", () => [], 1],
    ];
    for (const [what, alarms, drawn] of steps) {
      const live = { alarms: alarms() };
      expect(view.render({ screen, app: doc, ctx: ctxWith({}), liveData: () => live }), what).toBe(drawn);
    }
  });

  it("draws the pop-up again when its first alarm or the count changes, not for an equal list", () => {
    const doc = app([]);
    const screen = doc.screens[0] as HmiApplication["screens"][number];
    const host = document.createElement("div");
    const view = new ScreenView(host);
    const a1: AlarmItem = { id: "a1", message: "Level high", priority: "critical", state: "UNACK", needsAck: true };
    const a2: AlarmItem = { ...a1, id: "a2", message: "Pump tripped" };
    const dialog = () => host.querySelector('[role="alertdialog"]') as HTMLElement | null;
    const steps: [AlarmItem[], string, boolean][] = [
      [[a1], "Level high", true],
      [[{ ...a1 }], "Level high", false],
      [[a1, a2], "1 of 2", true],
      [[a2, a1], "Pump tripped", true],
      [[{ ...a2, raisedAt: 5000 }, a1], "Pump tripped", true],
    ];
    let before = dialog();
    for (const [popped, shows, fresh] of steps) {
      view.render({ screen, app: doc, ctx: ctxWith({}), popped });
      expect(dialog()?.textContent, shows).toContain(shows);
      expect(dialog() !== before, shows).toBe(fresh);
      before = dialog();
    }
  });

  it("shows the first popped alarm with Close and Acknowledge", () => {
    const doc = app([{ id: "banner", kind: "alarmBanner", rect: { x: 0, y: 0, w: 400, h: 30 } }]);
    const screen = doc.screens[0] as HmiApplication["screens"][number];
    const host = document.createElement("div");
    const onAcknowledge = vi.fn();
    const onClosePopup = vi.fn();
    const view = new ScreenView(host, { onAcknowledge, onClosePopup });
    const popped: AlarmItem[] = [
      {
        id: "a1",
        message: "<b>Level</b> high",
        priority: "critical",
        state: "UNACK",
        needsAck: true,
        raisedAt: 0,
        response: "Open V1",
      },
      { id: "a2", message: "Other", priority: "critical", state: "UNACK", needsAck: true },
    ];
    view.render({ screen, app: doc, ctx: ctxWith({}), popped });
    const dialog = host.querySelector('[role="alertdialog"]') as HTMLElement;
    expect(dialog.style.top).toBe("42px");
    expect(dialog.textContent).toContain("<b>Level</b> high");
    expect(dialog.textContent).toContain("1 of 2");
    expect(dialog.textContent).toContain("Open V1");
    const [close, ack] = Array.from(dialog.querySelectorAll("button"));
    ack?.click();
    close?.click();
    expect(onAcknowledge).toHaveBeenCalledWith("a1");
    expect(onClosePopup).toHaveBeenCalledWith("a1");
    view.render({ screen, app: doc, ctx: ctxWith({}), popped: [] });
    expect(host.querySelector('[role="alertdialog"]')).toBeNull();
  });
});
