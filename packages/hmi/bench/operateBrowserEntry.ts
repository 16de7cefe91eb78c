// The operate scenario inside a real browser page.

import { operateScenario } from "./operateScenario";

const host = document.getElementById("host") as HTMLElement;
(globalThis as { benchResult?: string[] }).benchResult = [
  ...operateScenario(host, "Chromium", false),
  ...operateScenario(host, "Chromium", true),
];
