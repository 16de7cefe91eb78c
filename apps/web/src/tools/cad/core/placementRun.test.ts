import { describe, expect, it, vi } from "vitest";
import { emptyDrawing, findSymbol, type CadEntity } from "@kirv/cad";
import { StepTracker } from "../../../assistant/core/stepTracker";
import { createEditorState, drawingOf, placeEntities } from "./editorState";
import { undo } from "./history";
import { NOTHING_USABLE, placementRun, type PlacementAnswer, type PlacementRequest } from "./placementRun";

const wire: CadEntity = { id: "w1", layer: "WIRING", type: "line", a: { x: 0, y: 0 }, b: { x: 50, y: 0 } };

// A run against a stub model; `placed` records what the editor was handed.
function harness(answer: PlacementAnswer | Error | { rejection: unknown }, sizeAnswer = "800 by 600") {
  let state = createEditorState({ ...emptyDrawing(), entities: [wire] }, "Sheet", { scale: 1, ox: 0, oy: 0 });
  const requests: PlacementRequest[] = [];
  const generate = vi.fn(async (request: PlacementRequest) => {
    requests.push(request);
    if (answer instanceof Error) throw answer;
    if ("rejection" in answer) throw answer.rejection;
    return answer;
  });
  const run = placementRun({
    sheet: () => ({ drawing: drawingOf(state), activeLayer: "PANEL" }),
    generate,
    place: (layers, entities) => {
      state = placeEntities(state, layers, entities);
    },
  });
  const step = new StepTracker();
  const ask = vi.fn(async () => sizeAnswer);
  const go = (text: string, model: string | null = null) =>
    run(text, { step, ask, model, signal: new AbortController().signal });
  return { go, step, ask, requests, state: () => state };
}

const good: PlacementAnswer = {
  model: "llama3",
  summary: "A contact and a rail.",
  entities: [
    { type: "symbol", symbol: "contact-no", at: { x: 100, y: 100 } },
    { type: "rect", a: { x: 0, y: 0 }, b: { x: 600, y: 35 }, layer: "RAILS" },
    { type: "line", a: { x: 0, y: 0 } },
  ],
};

describe("placing parts from a model's reply", () => {
  it("adds the checked entities and new layers in one selected undo step", async () => {
    const h = harness(good);
    const result = await h.go("a contact at 100,100 and a 600 mm rail", "llama3");
    const contact = findSymbol("contact-no")!.build({ x: 100, y: 100 });
    const drawing = drawingOf(h.state());
    expect(drawing.entities).toHaveLength(1 + contact.length + 1);
    expect(drawing.layers.at(-1)).toEqual({ name: "RAILS", color: "0F1A24", visible: true, locked: false });
    expect(h.state().selection).toEqual(drawing.entities.slice(1).map((e) => e.id));
    expect(result).toEqual({
      text: `A contact and a rail.\n\n${contact.length + 1} entities added. They are selected; undo takes them back out.`,
      undoable: true,
      problems: [expect.stringContaining("Dropped")],
    });
    expect(h.step.value.map((s) => [s.id, s.state, s.detail])).toEqual([
      ["read", "done", "1 entities on 5 layers, active layer PANEL"],
      ["draw", "done", "llama3 replied"],
      ["build", "done", `${contact.length + 1} entities, 1 from the symbol library`],
      ["layers", "done", "RAILS"],
      ["place", "doing", "Selected, so undo takes exactly this back out"],
    ]);
    expect(h.requests[0]).toMatchObject({ prompt: "a contact at 100,100 and a 600 mm rail", model: "llama3" });
    expect(h.requests[0]!.context).toMatch(/^1 entities\. occupying 0,0 to 50,0 mm\. by layer: WIRING 1$/);
    // One undo takes the whole placement back out.
    expect(drawingOf({ ...h.state(), history: undo(h.state().history) }).entities).toEqual([wire]);
  });

  it("asks for the size of a plate named without one, and sends the answer with the request", async () => {
    const h = harness({ model: "m", entities: [{ type: "point", at: { x: 1, y: 1 } }] }, "600 by 400");
    await h.go("a back plate with two rails");
    expect(h.ask).toHaveBeenCalledOnce();
    expect(h.requests[0]!.prompt).toBe("a back plate with two rails. Size: 600 by 400.");
    expect(h.step.value.map((s) => s.id)).toEqual(["read", "ask", "asked", "draw", "build", "layers", "place"]);
    expect(h.step.value.find((s) => s.id === "layers")).toMatchObject({
      state: "skipped",
      label: "No new layers needed",
    });
  });

  it.each<[string, PlacementAnswer | Error | { rejection: unknown }, string]>([
    [
      "junk entities",
      { model: "m", entities: [{ type: "line" }, "junk", { type: "symbol", symbol: "nope" }] },
      NOTHING_USABLE,
    ],
    ["an empty list", { model: "m", entities: [] }, NOTHING_USABLE],
    ["a failed request", new Error("The model server is not running."), "The model server is not running."],
    ["a failure without a message", new Error(""), "Could not draw that."],
    [
      "the back end's plain-text reason",
      { rejection: "the model server answered 500: model 'tiny' not found" },
      "the model server answered 500: model 'tiny' not found",
    ],
    ["an empty plain-text rejection", { rejection: "" }, "Could not draw that."],
  ])("leaves the drawing untouched on %s", async (_, answer, message) => {
    const h = harness(answer);
    const before = h.state();
    await expect(h.go("two contacts")).rejects.toThrow(message);
    expect(h.state()).toBe(before);
  });
});
