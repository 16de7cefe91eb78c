import { availableParallelism } from "node:os";
import { defineConfig } from "@playwright/test";

// Browser tests against the real back end: Debian's Chromium, headless, each
// test with its own development host (see support/fixtures.ts). Playwright
// starts the browser with a fresh temporary profile.
//
// A worker runs a browser and a host: one per two cores this process may use, and
// two on two cores, where a lone worker leaves the machine idle while it waits.
// Waits follow the page; the limits only end a hang, however busy the machine.
export default defineConfig({
  testDir: "tests",
  outputDir: "../test-results",
  fullyParallel: true,
  workers: Math.max(2, Math.floor(availableParallelism() / 2)),
  timeout: 180_000,
  expect: { timeout: 60_000 },
  reporter: "line",
  use: {
    browserName: "chromium",
    headless: true,
    launchOptions: {
      executablePath: "/usr/bin/chromium",
      args: [
        "--no-sandbox",
        "--disable-gpu",
        "--disable-quic",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
      ],
    },
  },
});
