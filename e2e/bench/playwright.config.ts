import { defineConfig } from "@playwright/test";
import base from "../playwright.config";

// Browser benchmarks: they print figures and assert nothing about time.
// npx playwright test -c e2e/bench/playwright.config.ts
export default defineConfig({ ...base, testDir: ".", testMatch: "*.bench.ts", workers: 1, timeout: 180_000 });
