import { defineConfig } from "vitest/config";

export default defineConfig({ test: { environment: "jsdom", name: "shell-scripts" } });
