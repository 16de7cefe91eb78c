import { availableParallelism } from "node:os";
import { defineConfig } from "vitest/config";

// One run over every workspace: each project keeps its own config. Workers follow
// the cores this process may use (taskset included), one left for the runner.
export default defineConfig({
  test: {
    projects: ["apps/web", "apps/desktop/shell", "packages/*"],
    maxWorkers: Math.max(1, availableParallelism() - 1),
  },
});
