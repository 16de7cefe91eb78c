import { describe, expect, it, vi } from "vitest";
import {
  applyScreenResult,
  newApplication,
  screenContext,
  type GeneratedScreen,
  type HmiApplication,
  type HmiWidget,
  type ScreenMode,
} from "@kirv/hmi";
import type { LadderTag } from "@kirv/ladder";
import { StepTracker } from "../../../assistant/core/stepTracker";
import { NO_PROGRAM_TAGS, NOTHING_TO_DRAW, screenRun } from "./screenRun";

const tags: LadderTag[] = [
  { name: "Motor", type: "BOOL", value: 0, isOutput: true },
  { name: "Level", type: "INT", value: 0 },
];
const widget = (id: string): HmiWidget => ({ id, kind: "lamp", rect: { x: 8, y: 8, w: 30, h: 30 } });
const reply = (more: Partial<GeneratedScreen> = {}): GeneratedScreen => ({
  widgets: [widget("g1"), widget("g2")],
  hmiTags: [],
  alarms: [],
  problems: [],
  model: "llama3",
  ...more,
});

// A run against a stub model on a one-screen application that already holds one widget.
function harness(answer: GeneratedScreen | Error, mode: ScreenMode = "extend", plcTags = tags) {
  const start = newApplication("A");
  const first = start.screens[0] as HmiApplication["screens"][number];
  let doc: HmiApplication = { ...start, screens: [{ ...first, widgets: [widget("old")] }] };
  const requests: string[] = [];
  const resetMode = vi.fn();
  const controller = new AbortController();
  const run = screenRun({
    mode: () => mode,
    context: (how) => screenContext(doc, first.id, plcTags, how),
    generate: async (request) => {
      requests.push(request);
      if (answer instanceof Error) throw answer;
      return answer;
    },
    apply: (result, how) => {
      doc = applyScreenResult(doc, first.id, result, how);
    },
    resetMode,
  });
  const step = new StepTracker();
  const ask = vi.fn(async () => "A tank and its pump");
  const go = (text: string) => run(text, { step, ask, model: null, signal: controller.signal });
  return { go, step, ask, requests, resetMode, controller, ids: () => doc.screens[0]?.widgets.map((w) => w.id) };
}

const CONCRETE = "A conveyor with start and stop buttons and a running lamp";

describe("the screen assistant's run", () => {
  it.each([
    ["extend", ["old", "g1", "g2"], "2 objects added."],
    ["replace", ["g1", "g2"], "2 objects drawn."],
  ] as const)("%s applies the result and says what it did", async (mode, ids, said) => {
    const h = harness(reply({ notes: "Assumed one pump." }), mode);
    const result = await h.go(CONCRETE);
    expect(h.ids()).toEqual(ids);
    expect(result).toEqual({ text: `${said} Assumed one pump. Run it before you hand it over.`, undoable: true });
    expect(h.ask).not.toHaveBeenCalled();
    expect(h.resetMode).toHaveBeenCalledOnce();
    expect(h.step.value.map((s) => [s.id, s.state, s.detail])).toEqual([
      ["read", "done", "2 controller tags, 1 analogue, 1 object already on the glass, 800×480 panel"],
      ["draw", "done", "llama3 replied"],
      ["check", "done", "Every binding resolved"],
      ["place", "done", "2 objects placed"],
      ["tags", "skipped", undefined],
      ["alarms", "skipped", undefined],
    ]);
  });

  it("asks what a vague request is for and sends the answer with it", async () => {
    const h = harness(reply({ problems: ["Lamp was bound to Motr, which is not in the tag table. Left unbound."] }));
    const result = await h.go("make a screen");
    expect(h.ask).toHaveBeenCalledOnce();
    expect(h.requests).toEqual(["make a screen. A tank and its pump"]);
    expect(result.problems).toHaveLength(1);
    expect(h.step.value.find((s) => s.id === "check")?.detail).toBe("1 thing repaired or flagged");
  });

  it.each([
    ["no controller tags", harness(reply(), "extend", []), NO_PROGRAM_TAGS],
    ["nothing came back", harness(reply({ widgets: [] })), NOTHING_TO_DRAW],
    ["the model failed", harness(new Error("model server is not running")), "model server is not running"],
  ])("fails when %s and leaves the screen alone", async (_, h, message) => {
    await expect(h.go(CONCRETE)).rejects.toThrow(message);
    expect(h.ids()).toEqual(["old"]);
    expect(h.resetMode).not.toHaveBeenCalled();
  });

  it("drops the answer of a run stopped while the model was asked", async () => {
    const h = harness(reply());
    h.controller.abort();
    await expect(h.go(CONCRETE)).rejects.toThrow("Stopped");
    expect(h.ids()).toEqual(["old"]);
  });

  it.each([
    ["replace", [], true],
    ["extend", ["old"], false],
  ] as const)("problems without widgets in %s mode", async (mode, ids, undoable) => {
    const h = harness(reply({ widgets: [], problems: ["The model did not return a screen."] }), mode);
    const result = await h.go(CONCRETE);
    expect(h.ids()).toEqual(ids);
    expect(result.undoable).toBe(undoable);
    expect(result.problems).toEqual(["The model did not return a screen."]);
  });
});
