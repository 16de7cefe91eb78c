import { describe, expect, it } from "vitest";
import {
  NO_GEOMETRY,
  UNUSABLE_REPLY,
  buildPlacement,
  findSymbol,
  firstJsonObject,
  needsSizeQuestion,
  placementContext,
  placementSystemPrompt,
  readPlacementReply,
  type CadEntity,
} from "../src";

describe("reading a model's reply", () => {
  it("cuts at the brace that balances the first one, ignoring braces in strings", () => {
    const reply = 'Sure! {"entities": [], "summary": "a } and a \\" { here"} trailing }';
    expect(firstJsonObject(reply)).toBe('{"entities": [], "summary": "a } and a \\" { here"}');
    expect(readPlacementReply(reply)).toEqual({ entities: [], summary: 'a } and a " { here' });
  });

  it.each([
    ["no object", "I cannot draw that.", UNUSABLE_REPLY],
    ["an unclosed object", '{"entities": [', UNUSABLE_REPLY],
    ["text that is not JSON", "{entities: []}", UNUSABLE_REPLY],
    ["an object without entities", '{"summary": "done"}', NO_GEOMETRY],
    ["entities that are not a list", '{"entities": {"type": "line"}}', NO_GEOMETRY],
  ])("fails on %s", (_, reply, message) => {
    expect(() => readPlacementReply(reply)).toThrow(message);
  });

  it("leaves out a summary that is not text", () => {
    expect(readPlacementReply('{"entities": [1], "summary": 5}')).toEqual({ entities: [1] });
  });
});

describe("the placement prompt", () => {
  it("lists the layers, or 0 when there are none", () => {
    const lines = placementSystemPrompt(["0", "WIRING"]).split("\n");
    expect(lines).toHaveLength(18);
    expect(lines[9]).toBe("Layers available: 0, WIRING.");
    expect(placementSystemPrompt([]).split("\n")[9]).toBe("Layers available: 0.");
  });

  it("describes the sheet: count, bounds, layers in first-seen order and labels", () => {
    const entities: CadEntity[] = [
      { id: "a", layer: "WIRING", type: "line", a: { x: 0.4, y: -0.6 }, b: { x: 100.2, y: 50 } },
      { id: "b", layer: "TEXT", type: "text", at: { x: 10, y: 10 }, text: "", height: 2.5 },
      { id: "c", layer: "TEXT", type: "text", at: { x: 10, y: 20 }, text: "K1", height: 2.5 },
      { id: "d", layer: "WIRING", type: "circle", c: { x: 50, y: 25 }, r: 5 },
    ];
    expect(placementContext({ entities })).toBe(
      "4 entities. occupying 0,-1 to 100,50 mm. by layer: WIRING 2, TEXT 2. labels include: K1",
    );
    expect(placementContext({ entities: [] })).toBe("");
  });

  it.each([
    ["a back plate with two rails", true],
    ["A PANEL for the pumps", true],
    ["A 600 by 400 back plate", false],
    ["a rail 35 mm wide", false],
    ["terminals on a rail at 6 mm pitch", false],
    ["glands at 60mm centres", false],
    ["a start/stop circuit", false],
    ["railway crossing", false],
  ])("asks for a size for %j: %s", (request, asks) => {
    expect(needsSizeQuestion(request)).toBe(asks);
  });
});

describe("building a placement", () => {
  it("builds library symbols where placed and keeps checked primitives on their layer", () => {
    const built = buildPlacement(
      [
        { type: "symbol", symbol: "contact-no", at: { x: 10, y: 20 }, layer: "WIRING" },
        { type: "line", id: "model-id", a: { x: 0, y: 0 }, b: { x: 5, y: 0 }, layer: "NEW", colour: "red" },
        { type: "circle", c: { x: 1, y: 1 }, r: 2 },
      ],
      "PANEL",
    );
    const symbolEntities = findSymbol("contact-no")!.build({ x: 10, y: 20 });
    expect(built.fromLibrary).toBe(1);
    expect(built.entities).toHaveLength(symbolEntities.length + 2);
    const [line, circle] = built.entities.slice(symbolEntities.length);
    expect(line).toMatchObject({ type: "line", layer: "NEW", a: { x: 0, y: 0 }, b: { x: 5, y: 0 } });
    expect(line).not.toHaveProperty("colour");
    expect(line!.id).toMatch(/^ai\d+_/);
    expect(circle).toMatchObject({ type: "circle", layer: "PANEL" });
    expect(built.dropped).toEqual([]);
  });

  it("drops what the drawing could not hold, and says why", () => {
    const built = buildPlacement(
      [
        null,
        { type: "symbol", symbol: "no-such-symbol", at: { x: 0, y: 0 } },
        { type: "symbol", symbol: "contact-no" },
        { type: "line", a: { x: 0, y: 0 } },
        { type: "circle", c: { x: 0, y: 0 }, r: -3 },
        { type: "text", at: { x: 0, y: 0 }, text: 42, height: 3 },
        { type: "spline", points: [] },
        { type: "line", a: { x: "1", y: 0 }, b: { x: 1, y: 1 } },
      ],
      "0",
    );
    expect(built.entities).toEqual([]);
    expect(built.fromLibrary).toBe(0);
    expect(built.dropped).toHaveLength(8);
    expect(built.dropped[4]).toMatch(/^Dropped entity 5 \(circle\): r/);
  });

  it.each([
    ["an empty name", ""],
    ["a line break", "A\nB"],
    ["not text", 7],
  ])("puts a primitive whose layer is %s on the active layer", (_, layer) => {
    const built = buildPlacement([{ type: "point", at: { x: 1, y: 2 }, layer }], "TEXT");
    expect(built.entities[0]?.layer).toBe("TEXT");
  });
});
