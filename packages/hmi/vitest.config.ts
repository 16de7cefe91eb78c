import { defineConfig } from "vitest/config";

export default defineConfig({ test: { name: "hmi", environment: "node", testTimeout: 120_000, hookTimeout: 120_000 } });
