import { describe, expect, it } from "vitest";
import {
  searchSymbols,
  shadeColour,
  symbolLibrary,
  symbolSvg,
  svgNodeText,
  SYMBOL_CATEGORIES,
  type SvgNode,
} from "../../src/index";

const REALISTIC = [
  "tank",
  "hopper",
  "silo",
  "tank-horizontal",
  "reactor",
  "pump",
  "fan",
  "valve-gate",
  "valve-ball",
  "valve-control",
  "motor",
  "conveyor",
  "heat-exchanger",
];

function walk(node: SvgNode, visit: (n: SvgNode) => void): void {
  visit(node);
  for (const child of node.children ?? []) walk(child, visit);
}

/** The extent of one element along x and y, from its own coordinates. */
function extent(n: SvgNode): { xs: number[]; ys: number[] } {
  const a = n.attrs as Record<string, number | string>;
  const num = (k: string) => Number(a[k]);
  switch (n.tag) {
    case "rect":
      return { xs: [num("x"), num("x") + num("width")], ys: [num("y"), num("y") + num("height")] };
    case "circle":
      return { xs: [num("cx") - num("r"), num("cx") + num("r")], ys: [num("cy") - num("r"), num("cy") + num("r")] };
    case "ellipse":
      return { xs: [num("cx") - num("rx"), num("cx") + num("rx")], ys: [num("cy") - num("ry"), num("cy") + num("ry")] };
    case "line":
      return { xs: [num("x1"), num("x2")], ys: [num("y1"), num("y2")] };
    case "text":
      return { xs: [num("x")], ys: [num("y")] };
    case "path": {
      const d = String(a.d);
      // Absolute commands only, so every number is a coordinate.
      expect(d).toMatch(/^[MLHVQCZ0-9.\s-]+$/);
      const xs: number[] = [];
      const ys: number[] = [];
      let cmd = "";
      let k = 0;
      for (const tok of d.match(/[MLHVQCZ]|-?[0-9.]+/g) ?? []) {
        if (/[A-Z]/.test(tok)) {
          cmd = tok;
          k = 0;
          continue;
        }
        const v = Number(tok);
        if (cmd === "H") xs.push(v);
        else if (cmd === "V") ys.push(v);
        else (k++ % 2 === 0 ? xs : ys).push(v);
      }
      return { xs, ys };
    }
    default:
      return { xs: [], ys: [] };
  }
}

const options = { width: 96, height: 72, fill: "#D8DCDF", stroke: "#3A4550", strokeWidth: 1.5, level: 0.6, uid: "w1" };

describe("symbol library", () => {
  it("holds 87 symbols in 12 categories in order, 13 with a realistic drawing", () => {
    expect(symbolLibrary).toHaveLength(87);
    expect(new Set(symbolLibrary.map((e) => e.id)).size).toBe(87);
    expect([...new Set(symbolLibrary.map((e) => e.category))]).toEqual([...SYMBOL_CATEGORIES]);
    const counts = SYMBOL_CATEGORIES.map((c) => symbolLibrary.filter((e) => e.category === c).length);
    expect(counts).toEqual([10, 9, 16, 6, 4, 3, 7, 4, 7, 4, 8, 9]);
    expect(
      symbolLibrary
        .filter((e) => e.realistic !== undefined)
        .map((e) => e.id)
        .sort(),
    ).toEqual([...REALISTIC].sort());
  });

  describe.each(["schematic", "realistic"] as const)("every %s drawing", (style) => {
    it.each(symbolLibrary.map((e) => [e.id]))("%s stays inside its 100 x 100 box with no NaN", (id) => {
      const svg = symbolSvg(id, { ...options, style });
      expect(svg?.attrs).toMatchObject({ viewBox: "0 0 100 100", preserveAspectRatio: "none", width: 96, height: 72 });
      expect(svg?.children?.[0]?.tag).toBe("title");
      const elements: SvgNode[] = [];
      walk(svg as SvgNode, (n) => elements.push(n));
      expect(elements.length).toBeGreaterThan(2);
      for (const n of elements) {
        for (const value of Object.values(n.attrs)) expect(String(value)).not.toMatch(/NaN|undefined|Infinity/);
        const { xs, ys } = extent(n);
        for (const v of [...xs, ...ys]) {
          expect(v).toBeGreaterThanOrEqual(0);
          expect(v).toBeLessThanOrEqual(100);
        }
      }
    });
  });

  it("draws the level of tank-like schematics from the bottom, clipped to the outline, titled Tank", () => {
    for (const [id, clip] of [
      ["tank", "clip-tank"],
      ["tank-dished", "clip-vessel"],
      ["hopper", "clip-hopper"],
      ["silo", "clip-silo"],
    ] as const) {
      const svg = symbolSvg(id, { ...options, level: 0.25 }) as SvgNode;
      expect(svg.children?.[0]?.text).toBe("Tank");
      const band = svg.children?.find((n) => n.attrs["clip-path"] === `url(#${clip})`);
      expect(band?.attrs).toMatchObject({ y: 75, height: 25, opacity: 0.35, fill: "#3A4550" });
    }
    const over = symbolSvg("tank", { ...options, level: 7 }) as SvgNode;
    expect(over.children?.find((n) => n.attrs["clip-path"] !== undefined)?.attrs.y).toBe(0);
    const nan = symbolSvg("tank", { ...options, level: Number.NaN }) as SvgNode;
    expect(nan.children?.find((n) => n.attrs["clip-path"] !== undefined)?.attrs.y).toBe(100);
  });

  it("gives realistic ids a per-instance suffix made safe for url(#…)", () => {
    const ids = (uid: string) => {
      const found: string[] = [];
      walk(symbolSvg("tank", { ...options, style: "realistic", uid }) as SvgNode, (n) => {
        if (typeof n.attrs.id === "string") found.push(n.attrs.id);
      });
      return found;
    };
    const a = ids("w1");
    const b = ids("r:2:");
    expect(a.length).toBeGreaterThan(2);
    expect(a.every((id) => id.endsWith("-w1"))).toBe(true);
    expect(b.every((id) => id.endsWith("-r_2_"))).toBe(true);
  });

  it("falls back to the schematic drawing, and draws nothing for an unknown id", () => {
    const schematic = symbolSvg("column", options);
    expect(symbolSvg("column", { ...options, style: "realistic" })).toEqual(schematic);
    expect(symbolSvg("nope", options)).toBeNull();
    expect(symbolSvg("pump", options)?.attrs["aria-label"]).toBe("Pump, centrifugal");
  });

  it("writes drawings as markup with their texts escaped", () => {
    const text = svgNodeText({ tag: "text", attrs: { x: 1, "data-a": '"<&' }, text: "a<b&c" });
    expect(text).toBe('<text x="1" data-a="&quot;&lt;&amp;">a&lt;b&amp;c</text>');
  });
});

describe("symbol search", () => {
  it.each([
    ["valve", 16, "valve-gate"],
    ["  HEAT ", 7, "heat-exchanger"],
    ["tank-h", 1, "tank-horizontal"],
    ["pump", 9, "pump"],
    ["zzz", 0, undefined],
  ])("%s finds %i symbols", (query, count, first) => {
    const found = searchSymbols(query);
    expect(found).toHaveLength(count);
    expect(found[0]?.id).toBe(first);
  });
});

describe("shadeColour", () => {
  it.each<[string, number, string]>([
    ["#808080", 0.5, "#c0c0c0"],
    ["#808080", -0.5, "#404040"],
    [" ABCDEF ", 0, "#abcdef"],
    ["3a4550", 2, "#ffffff"],
    ["#3A4550", -1, "#000000"],
    ["#abc", 0.5, "#abc"],
    ["red", 0.3, "red"],
  ])("shadeColour(%s, %s) is %s", (colour, amount, out) => {
    expect(shadeColour(colour, amount)).toBe(out);
  });
});
