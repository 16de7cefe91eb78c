import { defineConfig } from "vitest/config";

// Real fixture files are read whole; on a busy machine the limit only catches a hang.
export default defineConfig({
  test: { name: "ladder", environment: "node", testTimeout: 120_000, hookTimeout: 120_000 },
});
