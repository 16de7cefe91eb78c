import { defineConfig } from "vitest/config";

export default defineConfig({
  test: { environment: "jsdom", name: "shell-scripts", testTimeout: 120_000, hookTimeout: 120_000 },
});
