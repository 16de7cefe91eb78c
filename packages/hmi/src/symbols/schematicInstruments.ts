// Instruments and electrical equipment.

import type { Drawing } from "./drawing";
import { body, detail, letter } from "./paint";
import { circle, line, path, rect } from "./svgNode";

export const instruments: Readonly<Record<string, Drawing>> = {
  instrument: (p) => [circle(50, 50, 36, body(p))],
  "instrument-panel": (p) => [circle(50, 50, 36, body(p)), line(14, 50, 86, 50, detail(p))],
  "instrument-plc": (p) => [
    rect(14, 14, 72, 72, body(p)),
    circle(50, 50, 36, detail(p)),
    line(14, 50, 86, 50, detail(p)),
  ],
  transmitter: (p) => [circle(50, 40, 30, body(p)), letter(p, "TT", 50, 40, 18), line(50, 70, 50, 96, detail(p))],
  flowmeter: (p) => [rect(2, 40, 96, 20, body(p)), circle(50, 50, 22, body(p)), letter(p, "FE", 50, 50, 14)],
  orifice: (p) => [rect(2, 40, 96, 20, body(p)), line(50, 24, 50, 44, detail(p)), line(50, 56, 50, 76, detail(p))],
  "level-switch": (p) => [
    circle(50, 36, 26, body(p)),
    letter(p, "LS", 50, 36, 16),
    path("M50 62 V80 H70 V92", detail(p)),
  ],
  "sight-glass": (p) => [
    rect(36, 6, 28, 88, body(p), 6),
    rect(44, 16, 12, 68, detail(p)),
    line(44, 56, 56, 56, detail(p)),
  ],
  breaker: (p) => [
    line(50, 4, 50, 30, detail(p)),
    line(50, 30, 70, 66, detail(p)),
    line(50, 70, 50, 96, detail(p)),
    path("M44 24 L56 36 M56 24 L44 36", detail(p)),
  ],
  contactor: (p) => [
    line(50, 4, 50, 34, detail(p)),
    line(50, 34, 68, 66, detail(p)),
    line(50, 70, 50, 96, detail(p)),
    circle(50, 34, 3, { fill: p.stroke }),
  ],
  estop: (p) => [circle(50, 50, 44, body(p)), circle(50, 50, 28, detail(p)), letter(p, "E", 50, 50, 20)],
  transformer: (p) => [circle(50, 34, 24, detail(p)), circle(50, 66, 24, detail(p))],
  isolator: (p) => [
    line(50, 4, 50, 30, detail(p)),
    line(50, 30, 70, 68, detail(p)),
    line(50, 70, 50, 96, detail(p)),
    line(40, 30, 60, 30, detail(p)),
  ],
  overload: (p) => [rect(20, 20, 60, 60, body(p)), path("M20 50 H36 V36 H64 V64 H80", detail(p))],
  ups: (p) => [
    rect(16, 10, 68, 80, body(p), 4),
    letter(p, "UPS", 50, 36, 16),
    path("M30 64 H44 M36 58 V70 M56 64 H70", detail(p)),
  ],
  plc: (p) => [
    rect(10, 16, 80, 68, body(p), 3),
    letter(p, "PLC", 50, 42, 20),
    ...[24, 38, 52, 66].map((x) => rect(x, 64, 10, 10, detail(p))),
  ],
  "junction-box": (p) => [rect(16, 16, 68, 68, body(p), 4), path("M16 16 L84 84 M84 16 L16 84", detail(p))],
};
