import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";

export default defineConfig({
  plugins: [react()],
  test: { name: "web", environment: "jsdom", setupFiles: ["src/test/setup.ts"] },
});
