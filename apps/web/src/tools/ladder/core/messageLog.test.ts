import { describe, expect, it } from "vitest";
import type { LogLine } from "@kirv/ladder";
import { type LogEntry, logCap, logMessage, logMessages } from "./messageLog";

const line = (text: string, level: LogLine["level"] = "error", source = "runtime"): LogLine => ({
  level,
  source,
  text,
});

describe("message log", () => {
  it("the same runtime error on 500 scans is one row counted 500, stamped with the last time", () => {
    let log: LogEntry[] = [];
    for (let i = 0; i < 500; i++) log = logMessage(log, line('Timer "T9" is not declared.'), 1000 + i);
    expect(log).toHaveLength(1);
    expect(log[0]).toMatchObject({ count: 500, at: 1499, level: "error", source: "runtime" });
    expect(log[0]?.id).toMatch(/^m\d+$/);
  });

  it.each([
    ["another level", line("X", "warning")],
    ["another source", line("X", "error", "compile")],
    ["another text", line("Y")],
  ])("a line with %s is a new row, newest first", (_, other) => {
    const log = logMessages([], [line("X"), other], 5);
    expect(log.map((e) => [e.text, e.level, e.source, e.count])).toEqual([
      [other.text, other.level, other.source, 1],
      ["X", "error", "runtime", 1],
    ]);
  });

  it.each([
    ["two faults alternating every scan", ["A", "B", "A", "B", "A", "B"], ["B×3", "A×3"]],
    ["an older fault coming back", ["A", "B", "C", "A"], ["A×2", "C×1", "B×1"]],
    ["the newest repeating", ["A", "B", "B"], ["B×2", "A×1"]],
  ])("a repeat of any row still in the log counts on that row and brings it to the top: %s", (_, texts, rows) => {
    let log: LogEntry[] = [];
    texts.forEach((text, i) => (log = logMessage(log, line(text), 10 + i)));
    expect(log.map((e) => `${e.text}×${e.count}`)).toEqual(rows);
    expect(log[0]?.at).toBe(10 + texts.length - 1);
    expect(new Set(log.map((e) => e.id)).size).toBe(rows.length);
  });

  it("keeps 200 rows: the 201st distinct message drops the oldest", () => {
    const lines = Array.from({ length: logCap + 1 }, (_, i) => line(`fault ${i}`));
    const log = logMessages([], lines, 1);
    expect(log).toHaveLength(logCap);
    expect(log[0]?.text).toBe(`fault ${logCap}`);
    expect(log.at(-1)?.text).toBe("fault 1");
  });

  it("leaves the log it was given as it was", () => {
    const before = logMessages([], [line("A")], 1);
    const copy = structuredClone(before);
    logMessage(before, line("A"), 2);
    logMessage(before, line("B"), 2);
    expect(before).toEqual(copy);
  });
});
