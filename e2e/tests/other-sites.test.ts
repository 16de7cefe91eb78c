// Another site open in the same browser can neither take the run's token nor
// call the back end.
import { expect, test } from "../support/fixtures";

test("a page of another site cannot obtain the token or reach the commands", async ({ page, devhost, modelServer }) => {
  // The other site: a page on http://localhost:PORT (a different site from 127.0.0.1).
  await modelServer.queue({
    path: "/other.html",
    text: "<!doctype html><title>other site</title><p>other site</p>",
    contentType: "text/html",
  });
  await page.goto(`http://localhost:${modelServer.port}/other.html`);
  const host = devhost.url.replace(/\/$/, "");

  const attempts = await page.evaluate(async (host) => {
    const outcome = (p: Promise<unknown>) =>
      p.then(
        (v) => `read ${String(v).slice(0, 40)}`,
        () => "failed",
      );
    const script = new Promise<string>((done) => {
      const tag = document.createElement("script");
      tag.src = `${host}/__kirv/bridge.js`;
      tag.onload = () => done("loaded");
      tag.onerror = () => done("blocked");
      document.head.append(tag);
    });
    const stream = new Promise<string>((done) => {
      const events = new EventSource(`${host}/__kirv/events?client=x&token=guess`);
      events.onmessage = () => done("message");
      events.onerror = () => {
        events.close();
        done("refused");
      };
    });
    const call = JSON.stringify({
      id: 1,
      token: "guess",
      cmd: "shell:opener.open_url",
      args: { url: "https://x.example/" },
    });
    await fetch(`${host}/__kirv/invoke`, { method: "POST", mode: "no-cors", body: call }).catch(() => undefined);
    return {
      script: await script,
      bridge: typeof window.__KIRV__,
      read: await outcome(fetch(`${host}/__kirv/bridge.js`).then((r) => r.text())),
      stream: await stream,
    };
  }, host);
  expect(attempts).toEqual({ script: "blocked", bridge: "undefined", read: "failed", stream: "refused" });
  expect((await devhost.record()).opened).toEqual([]);

  // The host's own page still works.
  await page.goto(devhost.url);
  await expect(page.getByRole("heading", { name: "kirV Studio" })).toBeVisible();
  expect(await page.evaluate(() => window.__KIRV__!.invoke("ping"))).toBe("pong");
});
