// The panel's one page: a navigation bar when there are several screens and
// the current screen scaled to fit, run by the same engine and renderer as
// the designer's operate mode.

import type { LadderProgram } from "@kirv/ladder";
import type { HmiApplication, HmiScreen, HmiWidget, Size } from "../model/types";
import { css, div } from "../render/dom";
import { ScreenView } from "../render/screenView";
import { HmiRuntime } from "../runtime/hmiRuntime";
import { startOperateLoop } from "../runtime/operateLoop";

const GROUND = "#0F1A24";

/** The screen's scale in an area: it fits, and may grow. */
export function panelScale(area: Size, screen: Size): number {
  return Math.max(0.1, Math.min(area.width / screen.width, area.height / screen.height));
}

export interface PanelHandle {
  readonly stop: () => void;
}

export function PanelApp(root: HTMLElement, doc: HmiApplication, program: LadderProgram | null): PanelHandle {
  const d = root.ownerDocument;
  const app = { ...doc, role: doc.role ?? "operate" } as HmiApplication;
  const shell = div(d, {
    height: "100%",
    display: "flex",
    flexDirection: "column",
    background: GROUND,
    font: "14px ui-sans-serif, system-ui, -apple-system, sans-serif",
  });
  root.replaceChildren(shell);
  const screens = Array.isArray(app.screens) ? app.screens : [];
  const first = screens[0];
  if (first === undefined) {
    shell.appendChild(div(d, { color: "#8A97A3", padding: "24px" }, "This application has no screens."));
    return { stop: () => {} };
  }

  let current: HmiScreen = first;
  const nav = div(d, { display: "flex", gap: "2px", padding: "6px 8px", background: "#0B141C" });
  const area = div(d, { flex: "1", position: "relative", overflow: "hidden", minHeight: "0" });
  const stage = div(d, { position: "absolute", left: "0", top: "0", transformOrigin: "0 0" });
  area.appendChild(stage);
  if (screens.length > 1) shell.appendChild(nav);
  shell.appendChild(area);

  const runtime: HmiRuntime = new HmiRuntime(app, program, {
    onGoToScreen: (slug) => {
      const next = screens.find((s) => s.slug === slug);
      if (next !== undefined) show(next);
    },
  });
  const handlers = {
    onPress: (w: HmiWidget) => {
      runtime.press(w, Date.now());
      redraw();
    },
    onRelease: (w: HmiWidget) => {
      runtime.release(w, Date.now());
      redraw();
    },
    onAcknowledge: (id: string) => {
      runtime.ackOne(id, Date.now());
      redraw();
    },
    onClosePopup: (id: string) => {
      runtime.dismiss(id);
      redraw();
    },
  };

  function redraw(): void {
    view.render({
      screen: current,
      app,
      ctx: runtime.context,
      role: app.role,
      liveData: (w) => runtime.liveData(w),
      popped: runtime.popped(),
    });
  }

  function fit(): void {
    const size = current.size;
    const scale = panelScale({ width: area.clientWidth, height: area.clientHeight }, size);
    const left = (area.clientWidth - size.width * scale) / 2;
    const top = (area.clientHeight - size.height * scale) / 2;
    css(stage, { transform: `translate(${left}px, ${top}px) scale(${scale})` });
  }

  function drawNav(): void {
    nav.replaceChildren(
      ...screens.map((s) => {
        const on = s === current;
        const b = d.createElement("button");
        b.textContent = s.name;
        css(b, {
          border: "1px solid #24313D",
          background: on ? "#3FBFB5" : "transparent",
          color: on ? GROUND : "#9FB0BE",
          padding: "4px 10px",
          borderRadius: "3px",
          fontSize: "12.5px",
          cursor: "pointer",
        });
        b.addEventListener("click", () => show(s));
        return b;
      }),
    );
  }

  let view = new ScreenView(stage, handlers);
  function show(screen: HmiScreen): void {
    current = screen;
    stage.replaceChildren();
    view = new ScreenView(stage, handlers);
    drawNav();
    fit();
    redraw();
  }

  drawNav();
  const observer = typeof ResizeObserver === "undefined" ? null : new ResizeObserver(fit);
  observer?.observe(area);
  fit();
  const stopLoop = startOperateLoop(runtime, redraw);
  return {
    stop: () => {
      observer?.disconnect();
      stopLoop();
    },
  };
}
