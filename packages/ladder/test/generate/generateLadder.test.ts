import { describe, expect, it } from "vitest";
import {
  type CompletionCall,
  type LadderProgram,
  LadderReplyError,
  asksAboutStop,
  extractReplyObject,
  generateLadder,
  ladderContextPrompt,
  ladderSystemPrompt,
  mergeGenerated,
  parseLadderReply,
  unreachableMessage,
  unreadableReplyMessage,
} from "../../src/index";

const empty: LadderProgram = { name: "", tags: [], rungs: [] };
const sealIn = {
  name: "Motor",
  tags: [
    { name: "Start", type: "BOOL", value: 0, isInput: true },
    { name: "Stop", type: "BOOL", value: "1", isInput: true },
    { name: "Motor", type: "BOOL", value: null, isOutput: true },
  ],
  rungs: [
    {
      comment: "latch",
      branches: [
        [
          { type: "XIC", tag: "Start" },
          { type: "XIC", tag: "Stop" },
        ],
        [{ type: "XIC", tag: "Motor" }],
      ],
      outputs: [{ type: "OTE", tag: "Motor" }],
    },
  ],
  notes: "use {x}",
};

describe("extractReplyObject", () => {
  it.each<[string, string, unknown]>([
    ["prose and a code fence around it", 'Here:\n```json\n{"a": 1}\n```\nDone.', { a: 1 }],
    ["two objects give the first", '{"a": 1} and {"b": 2}', { a: 1 }],
    ["a brace inside a string", '{"notes": "use {x} \\" }"}', { notes: 'use {x} " }' }],
    ["no brace", "no object here", undefined],
    ["an object that never closes", '{"a": {"b": 1}', undefined],
    ["a bad first object, no later brace tried", '{a: 1} {"b": 2}', undefined],
  ])("%s", (_, text, expected) => {
    expect(extractReplyObject(text)).toEqual(expected);
  });
});

describe("parseLadderReply", () => {
  it("reads tags leniently, drops unknown instructions, makes ids and warns about a short seal-in", () => {
    const reply = {
      ...sealIn,
      rungs: [
        ...sealIn.rungs,
        { branches: [[{ type: "GRT", tag: "Level", operand: 80 }]], outputs: [{ type: "NOP", tag: "x" }] },
      ],
    };
    const result = parseLadderReply(reply, { name: "Line", scanMs: 50, tags: [], rungs: [] }, () => 36);
    expect(result.program.name).toBe("Motor");
    expect(result.program.scanMs).toBe(50);
    expect(result.program.tags.map((t) => t.value)).toEqual([0, 1, 0]);
    const [first, second] = result.program.rungs;
    expect(first?.id).toBe("r100");
    expect(first?.branches.flat().map((e) => e.id)).toEqual(["e101", "e102", "e103"]);
    expect(first?.outputs[0]?.id).toBe("o104");
    expect(second?.branches[0]?.[0]).toMatchObject({ type: "GRT", operand: "80" });
    expect(second?.outputs).toEqual([]);
    expect(second?.comment).toBeUndefined();
    expect(result.notes).toBe("use {x}");
    expect(result.problems).toContain(
      'The seal-in branch on "Motor" has fewer conditions than the branch beside it, so once it latches the stop conditions cannot break it. Check that branch before running this.',
    );
  });

  it.each<[string, unknown, string]>([
    ["no rungs", { tags: [] }, "rungs: expected a list"],
    ["a tag type outside the four", { tags: [{ name: "A", type: "REAL", value: 0 }], rungs: [] }, "tags.0.type"],
    ["an empty tag name", { tags: [{ name: "", type: "BOOL", value: 0 }], rungs: [] }, "tags.0.name"],
    ["a value of the wrong kind", { tags: [{ name: "A", type: "BOOL", value: true }], rungs: [] }, "tags.0.value"],
    [
      "an element without a tag",
      { tags: [], rungs: [{ branches: [[{ type: "XIC" }]], outputs: [] }] },
      "rungs.0.branches.0.0.tag",
    ],
    ["a list instead of an object", [], "reply: expected an object"],
  ])("refuses %s", (_, reply, issue) => {
    const error = (() => {
      try {
        parseLadderReply(reply, empty);
      } catch (e) {
        return e;
      }
      return undefined;
    })() as LadderReplyError;
    expect(error).toBeInstanceOf(LadderReplyError);
    expect(error.name).toBe("LadderReplyError");
    expect(error.message).toBe(
      "That came back in a shape the editor could not load. Try describing it differently, or pick a stronger model.",
    );
    expect(error.issues.some((i) => i.startsWith(issue))).toBe(true);
  });

  it("keeps at most 8 issues", () => {
    const tags = Array.from({ length: 12 }, () => ({ name: "", type: "X", value: 0 }));
    expect(() => parseLadderReply({ tags, rungs: [] }, empty)).toThrow(LadderReplyError);
    try {
      parseLadderReply({ tags, rungs: [] }, empty);
    } catch (e) {
      expect((e as LadderReplyError).issues).toHaveLength(8);
    }
  });
});

describe("prompts", () => {
  it("lists the 23 instructions and describes an extended program's tags", () => {
    const system = ladderSystemPrompt().split("\n");
    expect(system[16]?.split(", ")).toHaveLength(23);
    expect(system[0]).toBe("You write IEC 61131-3 ladder logic for industrial control.");
    const program: LadderProgram = {
      name: "P",
      tags: [{ name: "Start_PB", type: "BOOL", value: 0 }],
      rungs: [{ id: "r", branches: [[]], outputs: [] }],
    };
    expect(ladderContextPrompt(program, "extend")).toBe(
      "The program already contains these tags:\n  Start_PB (BOOL)\n\nAnd 1 rungs. Reuse the existing tag names rather than\ninventing parallel ones, and return only the NEW rungs to add.",
    );
    expect(ladderContextPrompt(program, "replace")).toBe("The program is empty. Return the whole thing.");
  });
});

describe("generateLadder", () => {
  const scripted = (replies: ({ text: string } | { fail: unknown })[]) => {
    const calls: CompletionCall[] = [];
    const complete = async (call: CompletionCall) => {
      calls.push(call);
      const next = replies.shift();
      if (!next || "fail" in next) throw next ? next.fail : new Error("no more");
      return { text: next.text, model: "m1" };
    };
    return { calls, services: { complete, defaultModel: async () => "dflt" } };
  };
  const request = { prompt: "a motor", current: empty, mode: "replace" as const };

  it("retries once quoting at most 1200 characters of the unusable reply", async () => {
    const prose = "x".repeat(2000);
    const { calls, services } = scripted([{ text: prose }, { text: JSON.stringify(sealIn) }]);
    const result = await generateLadder(request, services);
    expect(result.model).toBe("m1");
    expect(result.program.rungs).toHaveLength(1);
    expect(calls).toHaveLength(2);
    expect(calls[0]).toMatchObject({ model: "dflt", maxTokens: 4000 });
    expect(calls[1]?.prompt).toContain(`Your previous reply was not usable JSON:\n${"x".repeat(1200)}\n\nReply with`);
    expect(calls[1]?.prompt).not.toContain("x".repeat(1201));
  });

  it.each<[string, ({ text: string } | { fail: unknown })[], string]>([
    ["a failed call then prose", [{ fail: "HTTP error: refused" }, { text: "sorry" }], unreachableMessage],
    ["a failed call with an error object", [{ text: "no" }, { fail: new Error("boom") }], "boom"],
    ["prose twice", [{ text: "no" }, { text: "still no" }], unreadableReplyMessage],
    [
      "an object of the wrong shape",
      [{ text: '{"tags": 1}' }],
      "That came back in a shape the editor could not load. Try describing it differently, or pick a stronger model.",
    ],
  ])("%s", async (_, replies, message) => {
    await expect(generateLadder(request, scripted(replies).services)).rejects.toThrow(message);
  });

  it("discards a reply that arrives after the run was stopped", async () => {
    const stop = new AbortController();
    const complete = async () => {
      stop.abort();
      return { text: JSON.stringify(sealIn), model: "m" };
    };
    const run = generateLadder({ ...request, signal: stop.signal }, { complete, defaultModel: async () => null });
    await expect(run).rejects.toMatchObject({ name: "AbortError", message: "Stopped" });
  });
});

describe("mergeGenerated", () => {
  const current: LadderProgram = {
    name: "Line",
    tags: [{ name: "Start", type: "BOOL", value: 0, address: "I:0/5", device: "PUSHBUTTON_NO" }],
    rungs: [{ id: "a", branches: [[]], outputs: [] }],
    routines: [
      { id: "m", name: "Main", rungs: [{ id: "a", branches: [[]], outputs: [] }] },
      { id: "s", name: "Sub", rungs: [] },
    ],
  };

  it("appends rungs to the entry routine, keeps existing tags as wired and other routines as they are", () => {
    const generated = parseLadderReply(sealIn, current).program;
    const merged = mergeGenerated(current, generated, "extend");
    expect(merged.tags.map((t) => t.name)).toEqual(["Start", "Stop", "Motor"]);
    expect(merged.tags[0]).toMatchObject({ address: "I:0/5", device: "PUSHBUTTON_NO" });
    expect(merged.routines?.map((r) => r.rungs.length)).toEqual([2, 0]);
    expect(merged.rungs).toEqual(merged.routines?.[0]?.rungs);
  });

  it("replaces the entry routine's rungs and keeps the other routines", () => {
    const generated = parseLadderReply(sealIn, current).program;
    const replaced = mergeGenerated(current, generated, "replace");
    expect(replaced.tags.map((t) => t.name)).toEqual(["Start", "Stop", "Motor"]);
    expect(replaced.tags[0]?.device).toBeUndefined();
    expect(replaced.routines?.map((r) => r.name)).toEqual(["Main", "Sub"]);
    expect(replaced.rungs.map((r) => r.comment)).toEqual(["latch"]);
  });
});

describe("asksAboutStop", () => {
  it.each<[string, boolean]>([
    ["Add a stop button", true],
    ["Stop the conveyor when full", true],
    ["Add an NC stop button", false],
    ["a stop wired normally closed", false],
    ["a N/O stop", false],
    ["stop, no questions", false],
    ["non-stop running", true],
    ["stopped motor lamp", false],
  ])("%s", (text, asks) => {
    expect(asksAboutStop(text)).toBe(asks);
  });
});
