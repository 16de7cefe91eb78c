// Vessels. The four tank-like drawings show their level: the outline filled,
// a band in the stroke colour from the bottom up to the level clipped to the
// outline, then the outline again without fill on top.

import type { Drawing } from "./drawing";
import { body, detail, type SymbolPaint } from "./paint";
import { el, line, path, rect, type SvgNode } from "./svgNode";

function levelVessel(outline: string, clipId: string): Drawing {
  return (p: SymbolPaint): SvgNode[] => {
    const top = 100 - 100 * p.level;
    return [
      path(outline, body(p)),
      el("defs", {}, [el("clipPath", { id: clipId }, [path(outline, {})])]),
      rect(0, top, 100, 100 - top, { fill: p.stroke, opacity: 0.35, "clip-path": `url(#${clipId})` }),
      path(outline, detail(p)),
    ];
  };
}

export const TANK_OUTLINE = "M10 8 H90 V92 H10 Z";

export const vessels: Readonly<Record<string, Drawing>> = {
  tank: levelVessel(TANK_OUTLINE, "clip-tank"),
  "tank-dished": levelVessel("M12 20 Q12 4 50 4 Q88 4 88 20 V80 Q88 96 50 96 Q12 96 12 80 Z", "clip-vessel"),
  hopper: levelVessel("M8 8 H92 V52 L58 94 H42 L8 52 Z", "clip-hopper"),
  silo: levelVessel("M14 26 Q50 2 86 26 V70 L60 94 H40 L14 70 Z", "clip-silo"),
  column: (p) => [rect(34, 4, 32, 92, body(p), 14), ...[22, 36, 50, 64, 78].map((y) => line(34, y, 66, y, detail(p)))],
  "tank-cone": (p) => [path("M14 8 H86 V58 L54 90 H46 L14 58 Z", body(p)), line(14, 58, 86, 58, detail(p))],
  "tank-horizontal": (p) => [
    path("M22 26 H78 Q96 26 96 50 Q96 74 78 74 H22 Q4 74 4 50 Q4 26 22 26 Z", body(p)),
    line(22, 26, 22, 74, detail(p)),
    line(78, 26, 78, 74, detail(p)),
    line(30, 74, 26, 88, detail(p)),
    line(70, 74, 74, 88, detail(p)),
  ],
  "tank-jacketed": (p) => [
    path("M10 14 H90 V80 Q90 94 50 94 Q10 94 10 80 Z", body(p)),
    path("M18 22 H82 V76 Q82 86 50 86 Q18 86 18 76 Z", detail(p)),
    line(4, 30, 10, 30, detail(p)),
    line(90, 70, 96, 70, detail(p)),
  ],
  reactor: (p) => [
    path("M16 20 Q16 8 50 8 Q84 8 84 20 V78 Q84 92 50 92 Q16 92 16 78 Z", body(p)),
    line(50, 2, 50, 70, detail(p)),
    path("M36 64 L50 70 L64 64 M36 76 L50 70 L64 76", detail(p)),
    rect(42, 2, 16, 6, body(p)),
  ],
  bin: (p) => [path("M12 12 H88 L80 90 H20 Z", body(p)), line(12, 24, 88, 24, detail(p))],
};
