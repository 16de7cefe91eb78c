// Realistic drawings: shaded with gradients derived from the fill and stroke,
// a soft ground shadow and thin detail lines. Gradient and clip ids carry the
// instance's suffix so several symbols on one screen never share them.

import type { Drawing } from "./drawing";
import { shadeColour, type SymbolPaint } from "./paint";
import { circle, el, ellipse, line, path, rect, type SvgAttrs, type SvgNode } from "./svgNode";

const CYLINDER_STOPS: readonly [number, number][] = [
  [0, -0.28],
  [18, 0.22],
  [38, 0.42],
  [62, 0],
  [88, -0.3],
  [100, -0.42],
];
const DOME_STOPS: readonly [number, number][] = [
  [0, 0.5],
  [30, 0.16],
  [60, -0.14],
  [100, -0.38],
];

function gradient(id: string, colour: string, stops: readonly [number, number][], x2: number, y2: number): SvgNode {
  return el(
    "linearGradient",
    { id, x1: 0, y1: 0, x2, y2 },
    stops.map(([offset, amount]) => el("stop", { offset: `${offset}%`, "stop-color": shadeColour(colour, amount) })),
  );
}

/** Ids, gradients and styles of one realistic instance. */
function shading(p: SymbolPaint, horizontal = false) {
  const ids = { cyl: `cyl-${p.uid}`, dome: `dome-${p.uid}`, liquid: `liquid-${p.uid}`, shell: `shell-${p.uid}` };
  const defs = [
    horizontal ? gradient(ids.cyl, p.fill, CYLINDER_STOPS, 0, 1) : gradient(ids.cyl, p.fill, CYLINDER_STOPS, 1, 0),
    gradient(ids.dome, p.fill, DOME_STOPS, 0.35, 1),
  ];
  const shell = (fillId: string): SvgAttrs => ({
    fill: `url(#${fillId})`,
    stroke: p.stroke,
    "stroke-width": p.strokeWidth,
    "stroke-linejoin": "round",
  });
  const fine: SvgAttrs = {
    fill: "none",
    stroke: shadeColour(p.stroke, -0.1),
    "stroke-width": Math.max(0.8, 0.7 * p.strokeWidth),
    "stroke-linecap": "round",
  };
  const shadow = (cx: number, cy: number, r: number): SvgNode =>
    ellipse(cx, cy, r, 0.13 * r, { fill: "#000000", opacity: 0.16 });
  return { ids, defs, cylinder: shell(ids.cyl), dome: shell(ids.dome), fine, shadow };
}

/** A shaded vessel: shadow, shell and detail, with an optional liquid body between heights 18 and 90. */
function shadedVessel(
  outline: string,
  hoops: readonly number[],
  liquid: boolean,
  extra: (p: SymbolPaint) => SvgNode[] = () => [],
): Drawing {
  return (p) => {
    const s = shading(p);
    const defs = [...s.defs, el("clipPath", { id: s.ids.shell }, [path(outline, {})])];
    const parts: SvgNode[] = [];
    if (liquid) {
      defs.push(gradient(s.ids.liquid, p.stroke, CYLINDER_STOPS, 1, 0));
      const top = 90 - 72 * p.level;
      parts.push(
        rect(0, top, 100, 90 - top, {
          fill: `url(#${s.ids.liquid})`,
          opacity: 0.85,
          "clip-path": `url(#${s.ids.shell})`,
        }),
        ellipse(50, top, 36, 3, {
          fill: shadeColour(p.stroke, 0.35),
          opacity: 0.85,
          "clip-path": `url(#${s.ids.shell})`,
        }),
      );
    }
    return [
      el("defs", {}, defs),
      s.shadow(50, 94, 40),
      path(outline, s.cylinder),
      ...parts,
      ...hoops.map((y) => line(14, y, 86, y, s.fine)),
      ...extra(p),
    ];
  };
}

const bowtie = (p: SymbolPaint, s: ReturnType<typeof shading>): SvgNode[] => [
  s.shadow(50, 86, 42),
  path("M8 40 L50 58 L8 76 Z", s.cylinder),
  path("M92 40 L50 58 L92 76 Z", s.cylinder),
  rect(2, 38, 6, 40, s.dome),
  rect(92, 38, 6, 40, s.dome),
];

export const realistic: Readonly<Record<string, Drawing>> = {
  tank: shadedVessel("M12 18 Q12 8 50 8 Q88 8 88 18 V86 Q88 92 50 92 Q12 92 12 86 Z", [40, 66], true, (p) => {
    const s = shading(p);
    return [ellipse(50, 14, 36, 5, s.dome)];
  }),
  hopper: shadedVessel("M8 10 H92 V50 L58 90 H42 L8 50 Z", [50], true),
  silo: shadedVessel("M14 26 Q50 4 86 26 V68 L60 90 H40 L14 68 Z", [68], true),
  reactor: shadedVessel("M16 22 Q16 10 50 10 Q84 10 84 22 V76 Q84 90 50 90 Q16 90 16 76 Z", [34, 62], false, (p) => {
    const s = shading(p);
    return [rect(42, 2, 16, 8, s.dome), line(50, 10, 50, 66, s.fine)];
  }),
  "tank-horizontal": (p) => {
    const s = shading(p, true);
    return [
      el("defs", {}, s.defs),
      s.shadow(50, 92, 44),
      path("M22 26 H78 Q96 26 96 50 Q96 74 78 74 H22 Q4 74 4 50 Q4 26 22 26 Z", s.cylinder),
      line(22, 28, 22, 72, s.fine),
      line(78, 28, 78, 72, s.fine),
      rect(24, 74, 8, 14, s.dome),
      rect(68, 74, 8, 14, s.dome),
    ];
  },
  pump: (p) => {
    const s = shading(p);
    return [
      el("defs", {}, s.defs),
      s.shadow(50, 90, 40),
      path("M20 88 H80 L72 72 H28 Z", s.cylinder),
      rect(50, 14, 44, 20, s.cylinder),
      circle(50, 50, 34, s.dome),
      circle(50, 50, 12, s.cylinder),
      path("M50 50 L72 28", s.fine),
    ];
  },
  fan: (p) => {
    const s = shading(p);
    return [
      el("defs", {}, s.defs),
      s.shadow(50, 94, 40),
      circle(50, 50, 40, s.dome),
      circle(50, 50, 30, s.fine),
      path(
        "M50 50 Q40 26 56 18 Q62 34 50 50 Q74 40 82 56 Q66 62 50 50 Q60 74 44 82 Q38 66 50 50 Q26 60 18 44 Q34 38 50 50 Z",
        s.cylinder,
      ),
      circle(50, 50, 6, s.dome),
    ];
  },
  "valve-gate": (p) => {
    const s = shading(p);
    return [el("defs", {}, s.defs), ...bowtie(p, s), line(50, 58, 50, 22, s.fine), rect(36, 16, 28, 6, s.dome, 3)];
  },
  "valve-ball": (p) => {
    const s = shading(p);
    return [el("defs", {}, s.defs), ...bowtie(p, s), circle(50, 58, 11, s.dome), rect(46, 30, 8, 17, s.cylinder)];
  },
  "valve-control": (p) => {
    const s = shading(p);
    return [
      el("defs", {}, s.defs),
      ...bowtie(p, s),
      line(50, 58, 50, 28, s.fine),
      path("M28 28 Q50 4 72 28 Z", s.dome),
    ];
  },
  motor: (p) => {
    const s = shading(p, true);
    return [
      el("defs", {}, s.defs),
      s.shadow(50, 88, 44),
      rect(10, 26, 70, 52, s.cylinder, 8),
      ...[38, 46, 54, 62, 70].map((x) => line(x, 30, x, 74, s.fine)),
      rect(80, 46, 16, 12, s.cylinder),
      rect(18, 78, 54, 8, s.dome),
    ];
  },
  conveyor: (p) => {
    const s = shading(p, true);
    return [
      el("defs", {}, s.defs),
      s.shadow(50, 90, 46),
      path("M16 38 H84 Q96 38 96 50 Q96 62 84 62 H16 Q4 62 4 50 Q4 38 16 38 Z", s.cylinder),
      circle(16, 50, 8, s.dome),
      circle(84, 50, 8, s.dome),
      rect(26, 62, 6, 22, s.dome),
      rect(68, 62, 6, 22, s.dome),
    ];
  },
  "heat-exchanger": (p) => {
    const s = shading(p, true);
    return [
      el("defs", {}, s.defs),
      s.shadow(50, 90, 44),
      rect(8, 30, 84, 40, s.cylinder, 18),
      line(20, 30, 20, 70, s.fine),
      line(80, 30, 80, 70, s.fine),
      rect(28, 18, 10, 12, s.dome),
      rect(62, 70, 10, 12, s.dome),
    ];
  },
};
