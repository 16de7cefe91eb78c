// Prints the operate-mode figures in a DOM emulation (jsdom draws far slower
// than a browser; bench/operateInBrowser.mjs runs the same scenario in Chromium).
// Run: npm run bench:operate -w @kirv/hmi

import { JSDOM } from "jsdom";
import { operateScenario } from "./operateScenario";

const dom = new JSDOM("<!doctype html><div id=host></div>");
const host = dom.window.document.getElementById("host") as HTMLElement;
for (const busy of [false, true]) for (const line of operateScenario(host, "DOM emulation", busy)) console.log(line);
