// Conveying, separation, heat transfer and HVAC.

import type { Drawing } from "./drawing";
import { body, detail } from "./paint";
import { circle, line, path, rect } from "./svgNode";

export const plant: Readonly<Record<string, Drawing>> = {
  conveyor: (p) => [
    path("M16 40 H84 Q96 40 96 52 Q96 64 84 64 H16 Q4 64 4 52 Q4 40 16 40 Z", body(p)),
    circle(16, 52, 7, detail(p)),
    circle(84, 52, 7, detail(p)),
    line(30, 64, 26, 84, detail(p)),
    line(70, 64, 74, 84, detail(p)),
  ],
  "screw-conveyor": (p) => [
    rect(4, 36, 92, 28, body(p)),
    path("M10 64 L22 36 L34 64 L46 36 L58 64 L70 36 L82 64 L90 44", detail(p)),
  ],
  elevator: (p) => [
    rect(30, 4, 40, 92, body(p), 6),
    line(42, 14, 42, 86, detail(p)),
    line(58, 14, 58, 86, detail(p)),
    ...[24, 44, 64].map((y) => rect(58, y, 8, 6, body(p))),
  ],
  "roller-conveyor": (p) => [
    line(4, 44, 96, 44, detail(p)),
    ...[14, 32, 50, 68, 86].map((x) => circle(x, 54, 8, body(p))),
  ],
  "vibrating-feeder": (p) => [
    path("M8 40 H92 L84 62 H16 Z", body(p)),
    path("M24 72 L30 80 L36 72 L42 80 M58 72 L64 80 L70 72 L76 80", detail(p)),
  ],
  diverter: (p) => [
    path("M36 4 H64 V38 L94 90 H74 L50 50 L26 90 H6 L36 38 Z", body(p)),
    line(50, 20, 74, 84, detail(p)),
  ],
  palletiser: (p) => [
    rect(10, 60, 80, 10, body(p)),
    ...[20, 42, 64].map((x) => rect(x, 42, 18, 18, body(p))),
    path("M10 20 H90 M50 20 V36", detail(p)),
    line(10, 80, 90, 80, detail(p)),
  ],
  cyclone: (p) => [
    path("M20 10 H80 V40 L56 92 H44 L20 40 Z", body(p)),
    rect(40, 2, 20, 22, body(p)),
    path("M80 18 H96", detail(p)),
  ],
  "bag-filter": (p) => [
    path("M14 6 H86 V66 L56 94 H44 L14 66 Z", body(p)),
    ...[30, 50, 70].map((x) => path(`M${x} 14 V54`, { ...detail(p), "stroke-dasharray": "4 3" })),
  ],
  screen: (p) => [
    path("M6 30 L94 58 V70 L6 42 Z", body(p)),
    path("M20 47 L80 66", { ...detail(p), "stroke-dasharray": "2 4" }),
    line(20, 80, 80, 80, detail(p)),
  ],
  centrifuge: (p) => [
    circle(50, 50, 40, body(p)),
    circle(50, 50, 24, detail(p)),
    path("M50 26 L56 20 M50 74 L44 80", detail(p)),
  ],
  "heat-exchanger": (p) => [circle(50, 50, 38, body(p)), path("M12 50 L30 50 L40 30 L60 70 L70 50 H88", detail(p))],
  cooler: (p) => [circle(50, 50, 38, body(p)), path("M50 22 V78 M26 36 L74 64 M26 64 L74 36", detail(p))],
  filter: (p) => [
    path("M50 6 L92 50 L50 94 L8 50 Z", body(p)),
    path("M8 50 H92", { ...detail(p), "stroke-dasharray": "4 4" }),
  ],
  heater: (p) => [
    rect(10, 22, 80, 56, body(p), 4),
    path("M18 50 L28 34 L38 66 L48 34 L58 66 L68 34 L78 66 L82 50", detail(p)),
  ],
  boiler: (p) => [
    path("M14 24 Q14 8 50 8 Q86 8 86 24 V92 H14 Z", body(p)),
    path("M36 82 Q30 70 42 62 Q40 72 50 74 Q52 62 60 58 Q70 70 62 82", detail(p)),
  ],
  "cooling-tower": (p) => [
    path("M22 8 H78 Q66 40 72 92 H28 Q34 40 22 8 Z", body(p)),
    path("M40 66 L46 72 L52 66 L58 72", detail(p)),
  ],
  "shell-tube": (p) => [
    rect(10, 30, 80, 40, body(p), 16),
    line(18, 42, 82, 42, detail(p)),
    line(18, 50, 82, 50, detail(p)),
    line(18, 58, 82, 58, detail(p)),
    path("M30 30 V18 M70 70 V82", detail(p)),
  ],
  duct: (p) => [rect(2, 30, 96, 40, body(p)), path("M2 30 L30 50 L2 70 M98 30 L70 50 L98 70", detail(p))],
  damper: (p) => [rect(6, 24, 88, 52, body(p)), line(30, 70, 70, 30, detail(p)), circle(50, 50, 3, { fill: p.stroke })],
  ahu: (p) => [
    rect(4, 24, 92, 52, body(p)),
    line(30, 24, 30, 76, detail(p)),
    line(64, 24, 64, 76, detail(p)),
    circle(80, 50, 10, detail(p)),
    path("M36 30 L58 70 M58 30 L36 70", detail(p)),
  ],
  coil: (p) => [rect(20, 10, 60, 80, body(p)), path("M20 22 L80 34 L20 46 L80 58 L20 70 L80 82", detail(p))],
};
