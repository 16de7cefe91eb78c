import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";

export default defineConfig({
  plugins: [react()],
  test: {
    name: "web",
    environment: "jsdom",
    setupFiles: ["src/test/setup.ts"],
    // Tests wait for the page; these limits only end a hang, never a slow run on a busy machine.
    testTimeout: 180_000,
    hookTimeout: 180_000,
  },
});
