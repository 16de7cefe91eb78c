import { fileURLToPath } from "node:url";
import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";

// Benchmarks only: `npm run bench -w @kirv/web`. They print figures and assert nothing.
export default defineConfig({
  plugins: [react()],
  test: {
    name: "web-bench",
    root: fileURLToPath(new URL("..", import.meta.url)),
    environment: "jsdom",
    include: ["bench/**/*.bench-run.{ts,tsx}"],
    testTimeout: 300_000,
  },
});
