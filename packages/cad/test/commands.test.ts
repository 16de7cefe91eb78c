import { describe, expect, it } from "vitest";
import {
  cadCommands,
  commandLinePrompt,
  COORDINATE_REFUSED,
  emptyDrawing,
  enterCommandLine,
  entityFromPoints,
  lookupCommand,
  newEntityId,
  parseCoordinate,
  pushFront,
  resolveCoordinate,
  suggestCommands,
  walkHistory,
  type CadCommand,
  type CadCoordinate,
} from "../src";

describe("command table", () => {
  it.each([
    ["l", "LINE"],
    ["  rect  ", "RECTANGLE"],
    ["?", "HELP"],
    ["esc", "SELECT"],
    ["f8", "ORTHO"],
    ["qsave", "SAVE"],
    ["DimLinear", "DIM"],
  ])("%j runs %s", (text, name) => {
    expect(lookupCommand(text)?.name).toBe(name);
  });

  it("finds nothing for unknown or empty text", () => {
    expect(lookupCommand("foo")).toBeUndefined();
    expect(lookupCommand("   ")).toBeUndefined();
  });

  it("has 34 commands, unique ids, names and aliases", () => {
    expect(cadCommands).toHaveLength(34);
    const words = cadCommands.flatMap((c) => [c.name, ...c.aliases]);
    expect(new Set(words).size).toBe(words.length);
    expect(new Set(cadCommands.map((c) => c.id)).size).toBe(34);
  });

  it("suggests commands by prefix of name or alias, in table order", () => {
    expect(suggestCommands("e").map((c) => c.name)).toEqual(["ELLIPSE", "EXTEND", "ERASE", "SELECT"]);
    expect(suggestCommands("z").map((c) => c.name)).toEqual(["ZOOMFIT", "ZOOMSELECTION"]);
    expect(suggestCommands("")).toEqual([]);
  });
});

describe("parseCoordinate", () => {
  it.each<[string, CadCoordinate | undefined]>([
    ["50<45", { kind: "polar", distance: 50, angle: 45 }],
    [" 50 < -30 ", { kind: "polar", distance: 50, angle: -30 }],
    ["@30,0", { kind: "relative", delta: { x: 30, y: 0 } }],
    ["@ 30 , 0", { kind: "relative", delta: { x: 30, y: 0 } }],
    ["#40,25", { kind: "absolute", point: { x: 40, y: 25 } }],
    ["40,25", { kind: "absolute", point: { x: 40, y: 25 } }],
    ["-5,-5", { kind: "absolute", point: { x: -5, y: -5 } }],
    [".5,2.", { kind: "absolute", point: { x: 0.5, y: 2 } }],
    ["25", { kind: "distance", distance: 25 }],
    ["1.2.3", undefined],
    ["40;25", undefined],
    ["", undefined],
    ["-", undefined],
    [".", undefined],
    ["1,2,3", undefined],
    ["L", undefined],
  ])("%j", (text, expected) => {
    expect(parseCoordinate(text)).toEqual(expected);
  });

  it("refuses a number that does not read as a finite value", () => {
    expect(parseCoordinate("9".repeat(400) + ",1")).toBeUndefined();
  });
});

describe("resolveCoordinate", () => {
  const origin = { x: 0, y: 0 };
  it("turns each form into a point from the last point", () => {
    const polar = resolveCoordinate({ kind: "polar", distance: 50, angle: 45 }, origin, undefined);
    expect(polar?.x).toBeCloseTo(35.36, 2);
    expect(polar?.y).toBeCloseTo(35.36, 2);
    expect(resolveCoordinate({ kind: "relative", delta: { x: 30, y: 0 } }, { x: 5, y: 5 }, undefined)).toEqual({
      x: 35,
      y: 5,
    });
    expect(resolveCoordinate({ kind: "distance", distance: 10 }, origin, { x: 0, y: 40 })).toEqual({ x: 0, y: 10 });
    expect(resolveCoordinate({ kind: "absolute", point: { x: 4, y: 2 } }, undefined, undefined)).toEqual({
      x: 4,
      y: 2,
    });
  });

  it("refuses forms that need a last point, and a distance toward the last point itself", () => {
    expect(resolveCoordinate({ kind: "relative", delta: { x: 1, y: 0 } }, undefined, undefined)).toBeUndefined();
    expect(resolveCoordinate({ kind: "polar", distance: 1, angle: 0 }, undefined, undefined)).toBeUndefined();
    expect(resolveCoordinate({ kind: "distance", distance: 5 }, origin, origin)).toBeUndefined();
    expect(resolveCoordinate({ kind: "distance", distance: 5 }, origin, undefined)).toBeUndefined();
  });
});

describe("entityFromPoints", () => {
  const p = (x: number, y: number) => ({ x, y });
  it("makes an arc from centre, start and end", () => {
    expect(entityFromPoints("arc", [p(0, 0), p(10, 0), p(0, 10)], "a1", "0")).toMatchObject({
      type: "arc",
      r: 10,
      start: 0,
      end: 90,
    });
  });

  it.each([
    [p(50, 10), 10],
    [p(50, -10), -10],
  ])("a dimension through %j has offset %d", (third, offset) => {
    expect(entityFromPoints("dimension", [p(0, 0), p(100, 0), third], "d1", "0")).toMatchObject({
      offset,
      height: 3.5,
    });
  });

  it("keeps an ellipse's half-axes at least 0.01 and a circle's radius the distance", () => {
    expect(entityFromPoints("ellipse", [p(0, 0), p(20, 0)], "e", "0")).toMatchObject({ rx: 20, ry: 0.01 });
    expect(entityFromPoints("circle", [p(0, 0), p(3, 4)], "c", "0")).toMatchObject({ r: 5 });
    expect(entityFromPoints("dimension", [p(1, 1), p(1, 1), p(1, 4)], "d", "0")).toMatchObject({ offset: 0 });
  });

  it("needs its full count of points", () => {
    expect(entityFromPoints("arc", [p(0, 0), p(1, 0)], "a", "0")).toBeUndefined();
    expect(entityFromPoints("line", [p(0, 0)], "l", "0")).toBeUndefined();
  });
});

describe("model", () => {
  it("gives ids with prefix, a growing counter and five base-36 characters", () => {
    const first = newEntityId("l");
    const second = newEntityId("pt");
    expect(first).toMatch(/^l\d+_[0-9a-z]{5}$/);
    const n1 = Number(first.slice(1).split("_")[0]);
    const n2 = Number(second.slice(2).split("_")[0]);
    expect(n2).toBe(n1 + 1);
  });

  it("gives every empty drawing its own copy of the default layers", () => {
    const a = emptyDrawing();
    a.layers[0]!.visible = false;
    expect(emptyDrawing().layers.map((l) => [l.name, l.color, l.visible])).toEqual([
      ["0", "0F1A24", true],
      ["PANEL", "2C9A9E", true],
      ["WIRING", "B4531A", true],
      ["TEXT", "4A5A68", true],
      ["DIMENSIONS", "7A8894", true],
    ]);
  });
});

describe("command line", () => {
  function run(text: string, coordinateOk = true) {
    const calls: string[] = [];
    const result = enterCommandLine(text, {
      onCommand: (c: CadCommand) => calls.push(`command ${c.id}`),
      onCoordinate: (c) => (calls.push(`coordinate ${c.kind}`), coordinateOk),
      onEmptyEnter: () => calls.push("empty"),
      onHelp: () => calls.push("help"),
    });
    return { result, calls };
  }

  it.each([
    ["l", { used: true }, ["command line"]],
    ["?", { used: true }, ["help"]],
    ["foo", { used: false, message: "FOO is not a command. Type ? for the list." }, []],
    ["", { used: false }, ["empty"]],
    ["@30,0", { used: true }, ["coordinate relative"]],
    ["1.2.3", { used: false, message: "1.2.3 is not a command. Type ? for the list." }, []],
  ])("Enter on %j", (text, result, calls) => {
    expect(run(text)).toEqual({ result, calls });
  });

  it("shows the refusal when a coordinate cannot be used, and does not count it as used", () => {
    expect(run("@30,0", false).result).toEqual({ used: false, message: COORDINATE_REFUSED });
  });

  it.each([
    [{ tool: "select", toolLabel: "Select", selected: 0, placed: 0 }, "Select"],
    [{ tool: "select", toolLabel: "Select", selected: 3, placed: 0 }, "3 selected"],
    [{ tool: "line", toolLabel: "Line", selected: 0, placed: 1, count: 2 }, "Line: 1 of 2"],
    [{ tool: "line", toolLabel: "Line", selected: 0, placed: 0, count: 2 }, "Line"],
    [{ tool: "polyline", toolLabel: "Polyline", selected: 0, placed: 4 }, "Polyline: 4 points, Enter to finish"],
    [{ tool: "fillet", toolLabel: "Fillet", selected: 0, placed: 0 }, "Fillet: first line"],
    [{ tool: "fillet", toolLabel: "Fillet", selected: 0, placed: 0, filletFirst: true }, "Fillet: second line"],
    [{ tool: "trim", toolLabel: "", selected: 0, placed: 0 }, "Command"],
  ])("prompt %#", (state, prompt) => {
    expect(commandLinePrompt(state)).toBe(prompt);
  });

  it("keeps bounded histories and walks them", () => {
    let history: string[] = [];
    for (let i = 0; i < 60; i++) history = pushFront(history, `c${i}`, 50);
    expect(history).toHaveLength(50);
    expect(history[0]).toBe("c59");
    expect(walkHistory(history, -1, "up")).toBe(0);
    expect(walkHistory(history, 49, "up")).toBe(49);
    expect(walkHistory(history, 0, "down")).toBe(-1);
  });
});
