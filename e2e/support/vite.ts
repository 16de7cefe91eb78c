// The Vite dev server of the front end, proxying a development host: for browser
// tests of the dev set-up and of modules no built page carries yet.
import { createServer } from "node:net";
import { join } from "node:path";
import { repoRoot, start, type Running } from "./process";

export function freePort(): Promise<number> {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const port = (server.address() as { port: number }).port;
      server.close(() => resolve(port));
    });
  });
}

/**
 * Starts `vite` in apps/web on the port, its /__kirv calls going to the host at `devhostUrl`,
 * and resolves once Vite says it is ready and names its address.
 */
export function startVite(port: number, devhostUrl: string): Promise<Running> {
  return start(
    join(repoRoot, "node_modules", ".bin", "vite"),
    ["--port", String(port), "--strictPort"],
    new RegExp(`ready in [\\s\\S]*127\\.0\\.0\\.1:${port}/`),
    { cwd: join(repoRoot, "apps", "web"), env: { ...process.env, KIRV_DEVHOST: devhostUrl.replace(/\/$/, "") } },
  );
}
