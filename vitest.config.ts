import { availableParallelism } from "node:os";
import { defineConfig } from "vitest/config";

// One run over every workspace: each project keeps its own config. Workers follow
// the cores this process may use (taskset included), one left for the runner; on
// two cores two workers still finish sooner, the runner idling while they work.
export default defineConfig({
  test: {
    projects: ["apps/web", "apps/desktop/shell", "packages/*"],
    maxWorkers: Math.max(2, availableParallelism() - 1),
  },
});
