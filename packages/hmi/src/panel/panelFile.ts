// The exported panel: one HTML file carrying the application, its program and
// the runtime script. Every line is fixed; only the four placeholders vary.

import type { LadderProgram } from "@kirv/ladder";
import type { HmiApplication } from "../model/types";

/** The global an exported panel boots from. */
export interface PanelBoot {
  readonly doc: HmiApplication;
  readonly program: LadderProgram | null;
  readonly name: string;
}

export interface PanelHtmlInput extends PanelBoot {
  /** The text of /panel/runtime.js, inserted unchanged. */
  readonly runtime: string;
  readonly exportedAt: Date;
}

/** Text for an attribute or an element: & < > " in that order. */
export function escapeHtmlAttr(text: string): string {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}

/** The boot record as compact JSON that no text inside it can close the script with. */
export function escapeBootJson(boot: PanelBoot): string {
  const json = JSON.stringify({ doc: boot.doc, program: boot.program, name: boot.name });
  return json
    .replace(/</g, "\\u003c")
    .replace(/>/g, "\\u003e")
    .replace(/\u2028/g, "\\u2028")
    .replace(/\u2029/g, "\\u2029");
}

export function buildPanelHtml(input: PanelHtmlInput): string {
  const title = escapeHtmlAttr(input.name === "" ? "KIRV panel" : input.name);
  const exported = escapeHtmlAttr(input.exportedAt.toISOString());
  const lines = [
    "<!doctype html>",
    '<html lang="en">',
    "<head>",
    '<meta charset="utf-8">',
    '<meta name="viewport" content="width=device-width,initial-scale=1,viewport-fit=cover">',
    `<title>${title}</title>`,
    '<meta name="generator" content="KIRV HMI">',
    `<meta name="kirv-exported" content="${exported}">`,
    "<!--",
    "  A KIRV panel.",
    "",
    "  Everything needed to run this screen is in this file. It makes no network",
    "  requests, so it works from a USB stick, a share, or a machine that has never",
    "  been online.",
    "",
    "  It is not a Siemens or Rockwell panel project. It is a screen that runs in a",
    "  browser, which is what an industrial PC, a thin client or a tablet on the",
    "  line actually is.",
    "",
    "  The process behind it is simulated by the ladder program included here, not",
    "  read from plant equipment. Do not use it to judge the state of a machine.",
    "-->",
    "<style>",
    "  html,body{margin:0;padding:0;height:100%;background:#0F1A24;overscroll-behavior:none}",
    "  /* A panel is touched, not read. Selecting text on a mimic is never wanted",
    "     and a long press that selects a label looks like the screen has hung. */",
    "  body{-webkit-user-select:none;user-select:none;-webkit-tap-highlight-color:transparent}",
    "  #root{height:100%}",
    "</style>",
    "</head>",
    "<body>",
    '<div id="root"></div>',
    `<script>window.__KIRV_PANEL__=${escapeBootJson(input)};</script>`,
    `<script>${input.runtime}</script>`,
    "</body>",
    "</html>",
  ];
  return lines.join("\n") + "\n";
}

/** The panel's file name: a safe stem from the name, "panel" when none is left. */
export function panelFileName(name: string): string {
  const stem = name
    .trim()
    .replace(/[^A-Za-z0-9_.-]+/g, "-")
    .replace(/\.{2,}/g, ".")
    .replace(/^[.-]+|[.-]+$/g, "")
    .replace(/-{2,}/g, "-");
  return `${stem === "" ? "panel" : stem}.html`;
}
