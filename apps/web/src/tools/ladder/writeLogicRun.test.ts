import { describe, expect, it, vi } from "vitest";
import type { CompletionCall, LadderProgram } from "@kirv/ladder";
import { StepTracker, type RunContext } from "../../assistant";
import { stopOptions, stopQuestion, writeLogic } from "./writeLogicRun";

const reply = JSON.stringify({
  tags: [
    { name: "Start_PB", type: "BOOL", value: 0 },
    { name: "Lamp", type: "BOOL", value: 0, isOutput: true },
  ],
  rungs: [{ branches: [[{ type: "XIC", tag: "Start_PB" }]], outputs: [{ type: "OTE", tag: "Lamp" }] }],
  notes: "Assumed a lamp.",
});

const current: LadderProgram = {
  name: "Line",
  tags: [{ name: "Start_PB", type: "BOOL", value: 0, address: "I:0/3" }],
  rungs: [{ id: "r0", branches: [[]], outputs: [] }],
};

function context(answer = "") {
  const step = new StepTracker();
  const ask = vi.fn<RunContext["ask"]>(async () => answer);
  return { ctx: { step, ask, model: null, signal: new AbortController().signal }, step, ask };
}

function services(texts: string[]) {
  const calls: CompletionCall[] = [];
  return {
    calls,
    services: {
      complete: async (call: CompletionCall) => {
        calls.push(call);
        return { text: texts.shift() ?? "", model: "m1" };
      },
      defaultModel: async () => null,
    },
  };
}

describe("writing logic from a request", () => {
  it("appends the generated rungs to the open program in one load and keeps existing tags", async () => {
    const { ctx, step, ask } = context();
    const load = vi.fn();
    const result = await writeLogic("a lamp on start", ctx, () => current, load, services([reply]).services);
    expect(ask).not.toHaveBeenCalled();
    expect(load).toHaveBeenCalledTimes(1);
    const program = load.mock.calls[0]![0] as LadderProgram;
    expect(program.rungs).toHaveLength(2);
    expect(program.tags.map((t) => [t.name, t.address])).toEqual([
      ["Start_PB", "I:0/3"],
      ["Lamp", expect.any(String)],
    ]);
    expect(result).toMatchObject({
      text: "1 rung added. Assumed a lamp. Simulate it before you download it.",
      undoable: true,
    });
    step.done();
    expect(step.value.map((s) => [s.label, s.detail])).toEqual([
      ["Reading the program", "1 rung, 1 tag already defined"],
      ["Asking the model", "m1 replied"],
      ["Running the validator over it", "Nothing flagged, which is not the same as it being right"],
      ["Merging into the program", "1 rung appended, 1 new tag, existing tags kept as wired"],
    ]);
  });

  it("asks how the stop button is wired and sends the answer with the request", async () => {
    const { ctx, ask } = context(stopOptions[0]);
    const { calls, services: s } = services([reply]);
    await writeLogic("add a stop button", ctx, () => ({ ...current, rungs: [] }), vi.fn(), s);
    expect(ask).toHaveBeenCalledWith({ text: stopQuestion, options: stopOptions });
    expect(calls[0]?.prompt).toBe(
      "The program is empty. Return the whole thing.\n\nadd a stop button. Stop button: Normally closed, the usual wiring.",
    );
  });

  it("changes nothing when the reply has the wrong shape", async () => {
    const { ctx, step } = context();
    const load = vi.fn();
    const run = writeLogic(
      "x",
      ctx,
      () => current,
      load,
      services(['{"tags": [], "rungs": [{"outputs": []}]}']).services,
    );
    await expect(run).rejects.toThrow("That came back in a shape the editor could not load.");
    expect(load).not.toHaveBeenCalled();
    expect(step.value.at(-1)).toMatchObject({ label: "Asking the model", state: "failed" });
  });
});
