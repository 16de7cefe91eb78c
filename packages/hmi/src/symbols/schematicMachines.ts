// Pumps, fans, mixers, motors and drives.

import type { Drawing } from "./drawing";
import { body, detail, letter } from "./paint";
import { circle, line, path, rect } from "./svgNode";

const pumpCasing: Drawing = (p) => [
  circle(50, 50, 34, body(p)),
  path("M50 16 H94 V34 H78", detail(p)),
  path("M22 84 H78 L70 70 H30 Z", body(p)),
];

export const machines: Readonly<Record<string, Drawing>> = {
  pump: (p) => [...pumpCasing(p), path("M50 50 L74 26", detail(p))],
  "pump-pd": (p) => [
    circle(50, 50, 34, body(p)),
    circle(38, 50, 10, detail(p)),
    circle(62, 50, 10, detail(p)),
    line(4, 50, 16, 50, detail(p)),
    line(84, 50, 96, 50, detail(p)),
  ],
  fan: (p) => [
    circle(50, 50, 40, body(p)),
    path(
      "M50 50 Q40 24 56 16 Q62 34 50 50 Q76 40 84 56 Q66 62 50 50 Q60 76 44 84 Q38 66 50 50 Q24 60 16 44 Q34 38 50 50 Z",
      detail(p),
    ),
    circle(50, 50, 5, body(p)),
  ],
  compressor: (p) => [circle(50, 50, 38, body(p)), path("M24 22 L76 36 V64 L24 78 Z", detail(p))],
  agitator: (p) => [
    rect(38, 4, 24, 16, body(p)),
    line(50, 20, 50, 80, detail(p)),
    path("M26 72 L50 80 L74 72 M26 88 L50 80 L74 88", detail(p)),
  ],
  "pump-vacuum": (p) => [...pumpCasing(p), path("M36 50 H64 M40 42 V58 M60 42 V58", detail(p))],
  "pump-sump": (p) => [
    rect(30, 6, 40, 24, body(p)),
    line(50, 30, 50, 70, detail(p)),
    circle(50, 80, 14, body(p)),
    path("M4 60 H96", { ...detail(p), "stroke-dasharray": "6 4" }),
  ],
  blower: (p) => [
    path("M50 16 Q86 16 86 50 Q86 84 50 84 Q14 84 14 50 Q14 24 40 17 V4 H96 V22 H74", body(p)),
    circle(50, 50, 14, detail(p)),
  ],
  "fan-axial": (p) => [
    rect(8, 20, 84, 60, body(p)),
    path("M50 50 L38 24 H62 Z M50 50 L38 76 H62 Z", detail(p)),
    circle(50, 50, 5, body(p)),
  ],
  "mixer-propeller": (p) => [
    line(50, 4, 50, 70, detail(p)),
    path("M50 70 Q30 58 22 70 Q30 82 50 70 Q70 58 78 70 Q70 82 50 70 Z", body(p)),
    rect(40, 4, 20, 12, body(p)),
  ],
  "mixer-anchor": (p) => [
    line(50, 4, 50, 86, detail(p)),
    path("M20 40 V70 Q20 90 50 90 Q80 90 80 70 V40", detail(p)),
    rect(40, 4, 20, 12, body(p)),
  ],
  "mixer-static": (p) => [rect(6, 34, 88, 32, body(p)), path("M14 62 L28 38 L42 62 L56 38 L70 62 L84 38", detail(p))],
  "mixer-ribbon": (p) => [
    path("M6 30 H94 V66 Q94 86 50 86 Q6 86 6 66 Z", body(p)),
    line(2, 58, 98, 58, detail(p)),
    path("M14 58 Q22 40 30 58 Q38 76 46 58 Q54 40 62 58 Q70 76 78 58 Q86 40 90 52", detail(p)),
  ],
  motor: (p) => [circle(50, 50, 36, body(p)), letter(p, "M"), line(86, 50, 98, 50, detail(p))],
  vfd: (p) => [
    rect(18, 8, 64, 84, body(p), 4),
    letter(p, "VSD", 50, 36, 16),
    path("M30 66 Q38 54 46 66 Q54 78 62 66 Q66 60 70 62", detail(p)),
  ],
  gearbox: (p) => [
    rect(22, 18, 56, 64, body(p), 4),
    letter(p, "G"),
    line(4, 36, 22, 36, detail(p)),
    line(78, 64, 96, 64, detail(p)),
  ],
};
