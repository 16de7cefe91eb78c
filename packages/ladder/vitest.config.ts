import { defineConfig } from "vitest/config";

export default defineConfig({ test: { name: "ladder", environment: "node" } });
