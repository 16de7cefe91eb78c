import { describe, expect, it } from "vitest";
import type { AssistantTurn } from "./assistantTypes";
import { readThread, writeThread } from "./threadMemory";

describe("thread memory", () => {
  it("keeps the last turns, none of them undoable", () => {
    const turns: AssistantTurn[] = Array.from({ length: 45 }, (_, i) => ({
      id: `r${i}`,
      role: "kirv",
      text: `turn ${i}`,
      undoable: true,
    }));
    const stored = readThread(writeThread(turns, 40));
    expect(stored).toHaveLength(40);
    expect(stored[0]!.text).toBe("turn 5");
    expect(stored.every((turn) => turn.undoable === false)).toBe(true);
  });

  it.each<[string, string | null, number]>([
    ["nothing stored", null, 0],
    ["text that is not JSON", "not json", 0],
    ["an object", '{"id":"u0","text":"x"}', 0],
    [
      "entries without a text id or text are dropped",
      '[{"id":"u0","text":"a"},{"id":1,"text":"b"},{"id":"u2"},null,"x"]',
      1,
    ],
  ])("%s", (_name, text, count) => {
    expect(readThread(text)).toHaveLength(count);
  });
});
