// `npm run dev` in apps/web: Vite serves the front end with hot reload and
// proxies the development host, so the page talks to the real back end.
import { expect, test } from "../support/fixtures";
import type { Running } from "../support/process";
import { freePort, startVite } from "../support/vite";

const vitePort = await freePort();
test.use({ hostFlags: ["--dev-server-port", String(vitePort)] });

let vite: Running | undefined;
test.afterEach(async () => {
  await vite?.stop();
});

test("the Vite dev server's page calls the back end and hears its events", async ({ page, devhost }) => {
  vite = await startVite(vitePort, devhost.url);
  await page.goto(`http://127.0.0.1:${vitePort}/`);
  await expect(page.getByRole("heading", { name: "kirV Studio" })).toBeVisible();
  expect(await page.evaluate(() => window.__KIRV__!.invoke("ping"))).toBe("pong");

  const seen = await page.evaluate(async () => {
    const log: unknown[] = [];
    window.__KIRV__!.listen("tick", (payload) => log.push(payload));
    log.push(await window.__KIRV__!.invoke("test_emit_events", { event: "tick", payloads: [1, 2] }));
    return log;
  });
  expect(seen).toEqual([1, 2, 2]);
});
