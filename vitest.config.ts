import { defineConfig } from "vitest/config";

// One run over every workspace: each project keeps its own config.
export default defineConfig({
  test: {
    projects: ["apps/web", "apps/desktop/shell", "packages/*"],
  },
});
