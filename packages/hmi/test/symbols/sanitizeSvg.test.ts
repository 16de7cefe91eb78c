// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { fitSvg, sanitizeSvg } from "../../src/index";

const NS = 'xmlns="http://www.w3.org/2000/svg"';
const wrap = (inner: string, rootAttrs = "") => `<svg ${NS}${rootAttrs}>${inner}</svg>`;

/** Every element and attribute name left in the cleaned markup. */
function namesIn(svg: string): { elements: string[]; attributes: string[] } {
  const doc = new DOMParser().parseFromString(svg, "image/svg+xml");
  const all = [doc.documentElement, ...Array.from(doc.documentElement.getElementsByTagName("*"))];
  return {
    elements: all.map((e) => e.tagName),
    attributes: all.flatMap((e) => Array.from(e.attributes).map((a) => a.name)),
  };
}

describe("sanitizeSvg removals", () => {
  it.each<[string, string, string[], string]>([
    ["a script element", wrap('<script>alert(1)</script><rect width="4"/>'), ["<script>"], '<rect width="4"/>'],
    [
      "an upper-case and a prefixed script",
      wrap("<SCRIPT>x</SCRIPT><svg:script xmlns:svg='http://www.w3.org/2000/svg'>y</svg:script><g/>"),
      ["<SCRIPT>", "<svg:script>"],
      "<g/>",
    ],
    [
      "two scripts side by side",
      wrap("<script>a</script><script>b</script><circle r='1'/>"),
      ["<script>"],
      '<circle r="1"/>',
    ],
    ["an event attribute", wrap('<rect onload="alert(1)" x="1"/>'), ["rect[onload]"], '<rect x="1"/>'],
    ["a use pointing anywhere", wrap('<use href="http://evil/x.svg#a"/>'), ["use[href]"], "<use/>"],
    [
      "an xlink:href",
      wrap('<use xlink:href="#a"/>', ' xmlns:xlink="http://www.w3.org/1999/xlink"'),
      ["svg[xmlns:xlink]", "use[xlink:href]"],
      "<use/>",
    ],
    [
      "foreignObject with HTML inside",
      wrap('<foreignObject><div xmlns="http://www.w3.org/1999/xhtml" onclick="x">hi</div></foreignObject><g/>'),
      ["<foreignObject>"],
      "<g/>",
    ],
    [
      "a style with url( on a path",
      wrap('<path d="M0 0" style="fill: url(#g)"/>'),
      ["path[style]"],
      '<path d="M0 0"/>',
    ],
    ["a javascript: style", wrap('<g style="background:javascript:alert(1)"/>'), ["g[style]"], "<g/>"],
    [
      "a comment that closes early in an HTML page",
      wrap("<!--><img src=x onerror=alert(1)>--><g/>"),
      ["<!---->"],
      "<g/>",
    ],
    ["a processing instruction", wrap("<?x ><img src=x onerror=alert(1)>?><g/>"), ["<?x?>"], "<g/>"],
    ["a fill pointing outside", wrap('<rect fill="url(http://evil/p.svg#a)"/>'), ["rect[fill]"], "<rect/>"],
    ["a quoted mask pointing outside", wrap("<g mask=\"url('https://evil/m')\"/>"), ["g[mask]"], "<g/>"],
    ["a CSS-escaped url in a style", wrap('<g style="fill:\\75 rl(http://evil)"/>'), ["g[style]"], "<g/>"],
    ["an image element", wrap('<image href="http://evil/p.png"/><g/>'), ["<image>"], "<g/>"],
    ["a javascript: link", wrap('<a href="javascript:alert(1)"><rect/></a>'), ["<a>"], ""],
  ])("removes %s", (_, input, removed, kept) => {
    const result = sanitizeSvg(input);
    expect(result.error).toBeNull();
    expect(result.removed).toEqual(removed);
    expect(result.svg).toBe(kept === "" ? `<svg ${NS}/>` : `<svg ${NS}>${kept}</svg>`);
  });

  it("keeps local references, allowed attributes in any case, and the drawing's text", () => {
    const input = wrap(
      '<defs><linearGradient id="g"><stop offset="0" stop-color="#fff"/></linearGradient></defs>' +
        '<rect fill="url(#g)" clip-path="url( \'#c\' )" STROKE="red"/><text x="1">a &lt; b</text><![CDATA[ c ]]>',
      ' viewbox="0 0 10 10" WIDTH="10"',
    );
    const result = sanitizeSvg(input);
    expect(result.removed).toEqual([]);
    expect(result.svg).toContain('fill="url(#g)"');
    expect(result.svg).toContain("a &lt; b");
    expect(result.svg).not.toContain("CDATA");
    const names = namesIn(result.svg ?? "");
    expect(names.attributes).toEqual(expect.arrayContaining(["viewbox", "WIDTH", "STROKE", "clip-path"]));
  });

  it("removes a dangerous style on the root and lists each removal once", () => {
    const result = sanitizeSvg(
      wrap('<rect onclick="a"/><rect onclick="b"/>', ' style="fill:url(#g)" onload="x" version="1.1"'),
    );
    expect(result.removed).toEqual(["svg[style]", "svg[onload]", "svg[version]", "rect[onclick]"]);
    const names = namesIn(result.svg ?? "");
    expect(names.attributes).toEqual(["xmlns"]);
  });

  it("leaves nothing that runs or fetches in a hostile sample", () => {
    const hostile = wrap(
      '<g onmouseover="x"><script href="a.js"/><style>@import url(http://e)</style>' +
        '<rect style="behavior: url(x.htc)" fill="url(https://e)"/><!-- <script> --></g>' +
        '<foreignObject><iframe src="http://e"/></foreignObject><set attributeName="href" to="javascript:x"/>',
    );
    const svg = sanitizeSvg(hostile).svg?.replace(NS, "");
    expect(svg).toMatch(/^<svg\s*>/);
    expect(svg).not.toMatch(/script|style|http|javascript|on[a-z]+=|<!--|foreignObject|iframe|<set/i);
  });
});

describe("sanitizeSvg refusals", () => {
  it.each([
    ["text that is not XML", "<svg><g></svg>", "That file is not valid SVG."],
    ["an html root", "<html><body/></html>", "That file does not contain an SVG."],
    ["plain words", "hello", "That file is not valid SVG."],
  ])("refuses %s", (_, text, error) => {
    expect(sanitizeSvg(text)).toEqual({ svg: null, error, removed: [] });
  });

  it("refuses text over 200,000 characters and accepts exactly that many", () => {
    const base = wrap("<desc></desc>");
    const exact = base.replace("<desc></desc>", `<desc>${"a".repeat(200_000 - base.length)}</desc>`);
    expect(exact).toHaveLength(200_000);
    expect(sanitizeSvg(exact).error).toBeNull();
    expect(sanitizeSvg(`${exact} `)).toEqual({
      svg: null,
      error: "That SVG is over 200 kB. Simplify it in your drawing tool first.",
      removed: [],
    });
  });

  it("refuses 4001 nested groups and accepts 4000 elements", () => {
    const nested = (n: number) => wrap(`${"<g>".repeat(n)}${"</g>".repeat(n)}`);
    expect(sanitizeSvg(nested(500)).error).toBeNull();
    const refused = sanitizeSvg(nested(4001).replace("<g>", '<g onload="x">'));
    expect(refused).toEqual({
      svg: null,
      error: "That SVG has more than 4000 elements. Simplify it first.",
      removed: ["g[onload]"],
    });
    expect(sanitizeSvg(wrap("<g/>".repeat(3999))).error).toBeNull();
  }, 120_000); // the DOM emulation parses deep nesting slowly (quadratic)
});

describe("fitSvg", () => {
  it.each([
    [
      "replaces width and height and keeps an existing viewBox",
      '<svg width="10cm" height=\'5cm\' viewBox="0 0 10 5" stroke-width="3">',
      '<svg viewBox="0 0 10 5" stroke-width="3" width="96" height="72" preserveAspectRatio="none">',
    ],
    [
      "adds a viewBox of the box when there is none",
      "<SVG xmlns='x'>",
      '<SVG xmlns=\'x\' width="96" height="72" viewBox="0 0 96 72" preserveAspectRatio="none">',
    ],
    [
      "sees a viewbox in any case and replaces an earlier aspect setting",
      '<svg viewbox="0 0 1 1" preserveAspectRatio="xMidYMid">',
      '<svg viewbox="0 0 1 1" width="96" height="72" preserveAspectRatio="none">',
    ],
    [
      "skips a > inside a quoted value and keeps a self-closing tag",
      '<?xml version="1.0"?><svg id="a>b" height="1"/>',
      '<?xml version="1.0"?><svg id="a>b" width="96" height="72" viewBox="0 0 96 72" preserveAspectRatio="none"/>',
    ],
  ])("%s", (_, input, output) => {
    expect(fitSvg(`${input}<rect width="5"/></svg>`, 96, 72)).toBe(`${output}<rect width="5"/></svg>`);
  });
});
