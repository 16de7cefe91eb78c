import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";

export default defineConfig({
  plugins: [react()],
  // Rendering in jsdom slows down a lot on a busy machine: the limit only catches a hang.
  test: { name: "web", environment: "jsdom", setupFiles: ["src/test/setup.ts"], testTimeout: 30_000 },
});
