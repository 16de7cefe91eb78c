// Bundles the operate scenario and runs it in headless Chromium, printing its figures.
// Run: npm run bench:operate:browser -w @kirv/hmi
/* global URL, console */

import { build } from "vite";
import { chromium } from "@playwright/test";
import { fileURLToPath } from "node:url";

const entry = fileURLToPath(new URL("./operateBrowserEntry.ts", import.meta.url));
const out = await build({
  configFile: false,
  logLevel: "silent",
  build: { lib: { entry, formats: ["iife"], name: "operateBench" }, write: false, minify: false },
});
const code = (Array.isArray(out) ? out[0] : out).output[0].code;
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox", "--disable-gpu"] });
try {
  const page = await browser.newPage();
  await page.setContent("<!doctype html><div id=host></div>");
  await page.addScriptTag({ content: code });
  for (const line of await page.evaluate(() => globalThis.benchResult)) console.log(line);
} finally {
  await browser.close();
}
