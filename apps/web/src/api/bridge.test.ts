// @vitest-environment node
import { afterEach, describe, expect, it } from "vitest";
import { invoke, listen, type ShellBridge } from "./bridge";

function installBridge(b: ShellBridge) {
  (globalThis as { window?: unknown }).window = { __KIRV__: b };
}

describe("bridge", () => {
  afterEach(() => {
    delete (globalThis as { window?: unknown }).window;
  });

  it("passes the command, its arguments and the back end's plain rejection through", async () => {
    const calls: unknown[] = [];
    installBridge({
      invoke: (cmd, args) => {
        calls.push([cmd, args]);
        return cmd === "ping" ? Promise.resolve("pong") : Promise.reject(`Command ${cmd} not found`);
      },
      listen: () => () => {},
    });
    await expect(invoke("ping")).resolves.toBe("pong");
    await expect(invoke("Ping", { a: 1 })).rejects.toBe("Command Ping not found");
    expect(calls).toEqual([
      ["ping", {}],
      ["Ping", { a: 1 }],
    ]);
  });

  it("returns the shell's unsubscribe function from listen", () => {
    let unlistened = false;
    installBridge({ invoke: () => Promise.resolve(null), listen: () => () => (unlistened = true) });
    listen("chat-stream:x", () => {})();
    expect(unlistened).toBe(true);
  });

  it("rejects with a plain text when no shell bridge is installed", async () => {
    expect(() => invoke("ping")).toThrow(/not reachable/);
  });
});
