import { describe, expect, it } from "vitest";
import { emptyDrawing, type CadEntity } from "@kirv/cad";
import { chooseTool, createEditorState, type CadEditorState } from "./editorState";
import { statusParts } from "./statusLine";

const line: CadEntity = { id: "a", layer: "0", type: "line", a: { x: 0, y: 0 }, b: { x: 10, y: 0 } };
const start = (): CadEditorState =>
  createEditorState({ ...emptyDrawing(), entities: [line] }, "Sheet", { scale: 0.5, ox: 0, oy: 0 });
const texts = (s: CadEditorState) => statusParts(s).map((p) => p.text);

describe("the status line", () => {
  it("starts with the pointer, zoom and counts, then the tool's hint", () => {
    expect(texts(start())).toEqual([
      "move the pointer",
      "2.00x",
      "1 entities",
      "5 layers",
      "drag to move, Alt to copy",
    ]);
  });

  it("gives every part that applies, in order, with the snap kind marked", () => {
    const s: CadEditorState = {
      ...chooseTool(start(), "dimension"),
      pointer: { x: 3, y: 4 },
      snap: { point: { x: 3, y: 4 }, kind: "endpoint" },
      points: [{ x: 0, y: 0 }],
      ortho: true,
      angleStep: 45,
      selection: ["a"],
      readout: "dx 3  dy 4",
    };
    const parts = statusParts(s);
    expect(parts.map((p) => p.text)).toEqual([
      "X 3.0  Y 4.0",
      "2.00x",
      "1 entities",
      "5 layers",
      "endpoint",
      "5 mm",
      "dx 3  dy 4",
      "ortho 45",
      "1 selected",
    ]);
    expect(parts.filter((p) => p.snap).map((p) => p.text)).toEqual(["endpoint"]);
  });

  it.each([
    ["fillet before the first line", { tool: "fillet" as const }, ["pick two lines  ·  radius 0 mm", "two lines"]],
    [
      "fillet after the first line",
      { tool: "fillet" as const, filletFirst: "a" },
      ["now the second line  ·  radius 0 mm"],
    ],
    ["offset", { tool: "offset" as const }, ["10 mm", "pick a line, then the side"]],
    [
      "a polyline under way",
      { tool: "polyline" as const, points: [{ x: 0, y: 0 }] },
      ["Enter to finish  ·  right click to close  ·  Esc to cancel"],
    ],
  ])("%s", (_name, patch, tail) => {
    const s = { ...start(), ...patch };
    expect(texts(s).slice(4)).toEqual(tail);
  });
});
