// Valves and pipe fittings. Every valve is a bow tie across the middle with
// its actuator or body mark above.

import type { Drawing } from "./drawing";
import { body, detail, letter, type SymbolPaint } from "./paint";
import { circle, line, path, rect, type SvgNode } from "./svgNode";

const BOWTIE = "M8 34 L50 56 L8 78 Z M92 34 L50 56 L92 78 Z";
const bowtie = (p: SymbolPaint): SvgNode => path(BOWTIE, body(p));
const stem = (p: SymbolPaint, top = 26): SvgNode => line(50, 56, 50, top, detail(p));

function valve(...extra: ((p: SymbolPaint) => SvgNode)[]): Drawing {
  return (p) => [bowtie(p), ...extra.map((f) => f(p))];
}

export const valves: Readonly<Record<string, Drawing>> = {
  "valve-gate": valve(stem, (p) => line(38, 26, 62, 26, detail(p))),
  "valve-ball": valve((p) => circle(50, 56, 9, body(p))),
  "valve-check": (p) => [
    path("M8 34 L50 56 L8 78 Z", body(p)),
    line(92, 34, 92, 78, detail(p)),
    path("M50 56 L92 34", detail(p)),
  ],
  "valve-butterfly": valve(
    (p) => line(40, 76, 60, 36, detail(p)),
    (p) => circle(50, 56, 3, body(p)),
  ),
  "valve-control": valve(stem, (p) => path("M30 26 Q50 4 70 26 Z", body(p))),
  "valve-solenoid": valve(
    (p) => stem(p, 30),
    (p) => rect(38, 10, 24, 20, body(p)),
    (p) => letter(p, "S", 50, 20, 14),
  ),
  "valve-relief": (p) => [
    path("M30 96 L50 56 L70 96 Z M92 36 L50 56 L92 76 Z", body(p)),
    path("M50 56 L42 46 L58 38 L42 30 L58 22 L50 14", detail(p)),
  ],
  "valve-3way": (p) => [path(`${BOWTIE} M28 98 L50 56 L72 98 Z`, body(p))],
  "valve-globe": valve((p) => circle(50, 56, 7, { fill: p.stroke }), stem),
  "valve-needle": valve(stem, (p) => path("M42 26 L50 44 L58 26 Z", body(p))),
  "valve-plug": valve((p) => rect(44, 46, 12, 20, body(p))),
  "valve-diaphragm": valve(stem, (p) => path("M32 30 Q50 14 68 30 Z", detail(p))),
  "valve-motorised": valve(
    stem,
    (p) => circle(50, 16, 11, body(p)),
    (p) => letter(p, "M", 50, 16, 14),
  ),
  "valve-pneumatic": valve(
    stem,
    (p) => path("M30 28 Q50 8 70 28 Z", body(p)),
    (p) => line(30, 28, 70, 28, detail(p)),
  ),
  "valve-4way": (p) => [
    path("M8 34 L50 56 L8 78 Z M92 34 L50 56 L92 78 Z M28 14 L50 56 L72 14 Z M28 98 L50 56 L72 98 Z", body(p)),
  ],
  "valve-knife": valve(
    (p) => stem(p, 14),
    (p) => rect(46, 18, 8, 30, body(p)),
  ),
  "pipe-h": (p) => [rect(2, 40, 96, 20, body(p))],
  "pipe-elbow": (p) => [path("M2 40 H44 Q60 40 60 56 V98 H40 V62 Q40 60 38 60 H2 Z", body(p))],
  "pipe-tee": (p) => [path("M2 40 H98 V60 H60 V98 H40 V60 H2 Z", body(p))],
  reducer: (p) => [path("M2 30 H34 L66 40 H98 V60 H66 L34 70 H2 Z", body(p))],
  flange: (p) => [rect(2, 40, 96, 20, body(p)), rect(42, 22, 6, 56, body(p)), rect(52, 22, 6, 56, body(p))],
  strainer: (p) => [
    rect(2, 40, 96, 20, body(p)),
    path("M36 40 L50 86 L64 40", body(p)),
    line(42, 58, 58, 58, detail(p)),
    line(46, 70, 54, 70, detail(p)),
  ],
};
