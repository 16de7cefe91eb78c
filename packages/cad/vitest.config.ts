import { defineConfig } from "vitest/config";

export default defineConfig({ test: { name: "cad", environment: "node", testTimeout: 120_000, hookTimeout: 120_000 } });
