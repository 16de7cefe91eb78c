// The fixtures every browser test uses: import { test, expect } from here.
//
//   devhost      a development host of the test's own, on a free port, with a
//                fresh app data directory and the test's model server
//   modelServer  the scripted model server the host talks to
//   hostFlags    more flags for the host: test.use({ hostFlags: ["--matiec", path] })
import { test as base, expect } from "@playwright/test";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { startDevHost, type DevHost } from "./devhost";
import { startModelServer, type ModelServer } from "./model-server";

export interface Fixtures {
  hostFlags: string[];
  modelServer: ModelServer;
  devhost: DevHost & { appDataDir: string };
}

export const test = base.extend<Fixtures>({
  hostFlags: [[], { option: true }],
  // Playwright reads a fixture's dependencies from a destructuring pattern, even an empty one.
  // eslint-disable-next-line no-empty-pattern
  modelServer: async ({}, use) => {
    const server = await startModelServer();
    await use(server);
    await server.stop();
  },
  devhost: async ({ hostFlags, modelServer }, use) => {
    const appDataDir = await mkdtemp(join(tmpdir(), "kirv-e2e-"));
    const host = await startDevHost([
      "--app-data-dir",
      appDataDir,
      "--model-server",
      modelServer.baseUrl,
      ...hostFlags,
    ]);
    await use({ ...host, appDataDir });
    await host.stop();
    await rm(appDataDir, { recursive: true, force: true });
  },
});

export { expect };
