import { describe, expect, it } from "vitest";
import { installFakeBridge } from "../test/fakeBridge";
import { memoryStore } from "./memoryStore";

describe("memoryStore", () => {
  it("passes reads and writes to the memory commands", async () => {
    const bridge = installFakeBridge({
      memory_get: ({ key }) => (key === "k" ? "v" : null),
      memory_set: () => null,
      memory_remove: () => null,
    });
    expect(await memoryStore.get("k")).toBe("v");
    await memoryStore.set("k", "w");
    await memoryStore.remove("k");
    expect(bridge.calls).toEqual([
      ["memory_get", { key: "k" }],
      ["memory_set", { key: "k", value: "w" }],
      ["memory_remove", { key: "k" }],
    ]);
  });

  it("swallows every failure; a failed read answers null", async () => {
    installFakeBridge({});
    expect(await memoryStore.get("k")).toBeNull();
    await expect(memoryStore.set("k", "v")).resolves.toBeUndefined();
    await expect(memoryStore.remove("k")).resolves.toBeUndefined();
  });
});
