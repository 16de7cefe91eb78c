// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { newApplication, symbolFromSvg } from "../../src/index";

const NS = 'xmlns="http://www.w3.org/2000/svg"';

describe("symbolFromSvg", () => {
  it("places a clean SVG as a 96 px symbol named after the file", () => {
    const { widget, message } = symbolFromSvg(
      newApplication(),
      "Pump.SVG",
      `<svg ${NS}><rect width="4" height="4"/></svg>`,
    );
    expect(message).toBe("Imported Pump.SVG.");
    expect(widget).toMatchObject({
      kind: "symbol",
      name: "Pump",
      rect: { x: 40, y: 40, w: 96, h: 96 },
      fill: "#D8DCDF",
      stroke: "#3A4550",
      strokeWidth: 1.5,
    });
    expect(widget?.id).toMatch(/^w[0-9a-z]{7}$/);
    expect(String(widget?.config?.svg)).toContain("<rect");
  });

  it.each<[string, string, string]>([
    [
      "one removal",
      `<svg ${NS}><rect onload="x()"/></svg>`,
      "Imported valve.svg, with 1 thing stripped: rect[onload].",
    ],
    [
      "more than four removals, counted whole and listed to four",
      `<svg ${NS}><script>x()</script><rect onclick="a"/><circle onload="b"/><foreignObject/><use href="#c"/></svg>`,
      "Imported valve.svg, with 5 things stripped: <script>, rect[onclick], circle[onload], <foreignObject>.",
    ],
  ])("lists what was stripped: %s", (_name, text, message) => {
    const result = symbolFromSvg(newApplication(), "valve.svg", text);
    expect(result.message).toBe(message);
    expect(String(result.widget?.config?.svg)).not.toMatch(/script|onload|onclick/);
  });

  it.each<[string, string, string]>([
    ["not SVG at all", "hello", "That file is not valid SVG."],
    ["another root", "<html></html>", "That file does not contain an SVG."],
    [
      "too large",
      `<svg ${NS}>${" ".repeat(200_001)}</svg>`,
      "That SVG is over 200 kB. Simplify it in your drawing tool first.",
    ],
  ])("refuses %s with its sentence and no widget", (_name, text, message) => {
    expect(symbolFromSvg(newApplication(), "x.svg", text)).toEqual({ widget: null, message });
  });
});
