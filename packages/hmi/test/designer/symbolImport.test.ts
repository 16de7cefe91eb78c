// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { isSvgFile, newApplication, pictureFromSvg, symbolFromSvg } from "../../src/index";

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

describe("pictureFromSvg", () => {
  it("uses a cleaned SVG as the symbol's picture, and refuses what cannot be read", () => {
    const used = pictureFromSvg("logo.svg", `<svg ${NS}><script>x()</script><path d="M0 0"/></svg>`);
    expect(used.message).toBe("Using logo.svg.");
    expect(used.image?.kind).toBe("svg");
    expect(JSON.stringify(used.image)).not.toContain("script");
    expect(pictureFromSvg("logo.svg", "<svg")).toEqual({ image: null, message: "That file is not valid SVG." });
  });

  it.each<[string, string, boolean]>([
    ["logo.svg", "", true],
    ["LOGO.SVG", "application/octet-stream", true],
    ["drawing", "image/svg+xml", true],
    ["photo.png", "image/png", false],
    ["svg.png", "image/png", false],
  ])("%s of type %s is read as SVG: %s", (name, type, svg) => {
    expect(isSvgFile({ name, type })).toBe(svg);
  });
});
