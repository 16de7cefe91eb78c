// The panel runtime's entry: reads the boot record and runs the application.

import type { LadderProgram } from "@kirv/ladder";
import { repairApplication } from "../model/repairDocument";
import { css } from "../render/dom";
import { PanelApp } from "./panelApp";

export const NO_APPLICATION = "This panel file has no application in it. Export it again from KIRV.";

export function bootPanel(win: Window & { __KIRV_PANEL__?: unknown }): void {
  const root = win.document.getElementById("root");
  if (root === null) return;
  const boot = win.__KIRV_PANEL__ as { doc?: unknown; program?: unknown; name?: unknown } | undefined;
  if (typeof boot === "object" && boot !== null && typeof boot.doc === "object" && boot.doc !== null) {
    if (typeof boot.name === "string" && boot.name !== "") win.document.title = boot.name;
    const name = typeof boot.name === "string" ? boot.name : "";
    PanelApp(root, repairApplication(boot.doc, name).doc, (boot.program ?? null) as LadderProgram | null);
    return;
  }
  root.textContent = NO_APPLICATION;
  css(root, {
    boxSizing: "border-box",
    minHeight: "100vh",
    background: "#0F1A24",
    color: "#9FB0BE",
    font: "14px system-ui, sans-serif",
    padding: "24px",
    display: "flex",
    alignItems: "center",
    justifyContent: "center",
    textAlign: "center",
  });
}
