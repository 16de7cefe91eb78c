import type { CadEntity } from "../model/types";
import type { SheetSize } from "./sheetSizes";
import { buildTitleBlock, type TitleBlockFields } from "./titleBlock";
import { cadSymbols } from "./symbols";
import { Pen } from "./pen";
import { box, placeSymbol, railsAndColumns, terminalMark } from "./templateParts";

export type TemplateSection = "Front matter" | "Power" | "Control and I/O" | "Safety" | "Layout" | "Schedules";

export interface SheetSetTemplate {
  id: string;
  sheet: string;
  name: string;
  section: TemplateSection;
  sheetSize: string;
  modelSpace?: boolean;
  note: string;
  build: (input: { sheet: SheetSize; fields: TitleBlockFields }) => CadEntity[];
}

type Draw = (pen: Pen, sheet: SheetSize, f: TitleBlockFields) => void;

const dash = (value: string | undefined): string => value || "—";

const cover: Draw = (pen, { w, h }, f) => {
  let y = h - 55;
  pen.text("TEXT", 35, y, (f.company ?? "").toUpperCase(), 9);
  y -= 16;
  pen.text("TEXT", 35, y, "CONTROL PANEL DRAWING SET", 7);
  y -= 8;
  pen.line("NOTES", 35, y, w - 30, y);
  const rows: [string, string | undefined][] = [
    ["PROJECT", f.projectName],
    ["PROJECT No.", f.projectNumber],
    ["CLIENT", f.client],
    ["PANEL / MACHINE", ""],
    ["LOCATION", ""],
    ["PANEL BUILDER", f.company],
    ["DATE", f.date],
  ];
  for (const [label, value] of rows) {
    y -= 8;
    pen.text("TEXT", 35, y, label, 3).text("TEXT", 80, y, dash(value), 3.5);
  }
  y -= 12;
  pen.text("TEXT", 35, y, "WIRE COLOURS", 4.5);
  for (const [colour, use] of [
    ["BLACK", "Three phase power, 400 V AC"],
    ["RED", "Control, 230 V AC"],
    ["ORANGE", "Foreign voltage. Live with the isolator open."],
    ["BLUE (dark)", "24 V DC positive"],
    ["BLUE/WHITE", "24 V DC common, 0 V"],
    ["GREEN/YELLOW", "Protective earth"],
  ]) {
    y -= 6;
    pen.text("TEXT", 39, y, colour as string).text("TEXT", 81, y, use as string);
  }
  y -= 12;
  pen.text("TEXT", 35, y, "WIRE NUMBERING", 4.5);
  for (const line of [
    "Every conductor carries the number of the sheet and column it originates on.",
    "Example: 052.4 is sheet 052, column 4. Both ends agree.",
    "Cross references are shown as /sheet.column at the break.",
  ]) {
    y -= 6;
    pen.text("TEXT", 39, y, line);
  }
};

const index: Draw = (pen, { w, h }, f) => {
  pen.text("TEXT", 35, h - 50, "DRAWING INDEX", 7);
  const head = h - 62;
  pen.line("NOTES", 35, head + 5, w - 30, head + 5).line("NOTES", 35, head - 2, w - 30, head - 2);
  [
    ["SHEET", 35],
    ["TITLE", 57],
    ["REV", 165],
    ["DATE", 200],
  ].forEach(([label, x]) => pen.text("TEXT", x as number, head, label as string));
  sheetSetTemplates.forEach((t, k) => {
    const y = head - 8.5 - 6.5 * k;
    pen
      .text("TEXT", 35, y, t.sheet)
      .text("TEXT", 57, y, t.name)
      .text("TEXT", 165, y, "0")
      .text("TEXT", 200, y, f.date ?? "");
  });
};

const legend: Draw = (pen, { w, h }) => {
  pen.text("TEXT", 35, h - 50, "SYMBOLS AND LEGEND", 7);
  let x = 40;
  let y = h - 75;
  for (const symbol of cadSymbols.filter((s) => s.family === "schematic")) {
    if (y < 110) {
      x += 95;
      y = h - 75;
    }
    placeSymbol(pen, symbol.id, x, y);
    pen.text("TEXT", x, y - 14, symbol.name);
    y -= 34;
  }
  const tx = w - 130;
  pen.text("TEXT", tx, h - 75, "DEVICE TAGS", 4.5);
  const tags: [string, string][] = [
    ["Q", "Circuit breaker, isolator"],
    ["F", "Fuse, protective device"],
    ["K", "Relay"],
    ["KM", "Contactor"],
    ["M", "Motor"],
    ["S", "Switch, pushbutton"],
    ["B", "Sensor, transducer"],
    ["H", "Indicator, beacon"],
    ["T", "Transformer, power supply"],
    ["A", "Assembly: PLC, drive, safety relay"],
    ["X", "Terminal"],
    ["W", "Cable"],
  ];
  tags.forEach(([letter, meaning], k) => {
    const ty = h - 85 - 7 * k;
    pen.text("TEXT", tx, ty, letter, 3.5).text("TEXT", tx + 14, ty, meaning);
  });
};

const power: Draw = (pen, sheet) => {
  const t = railsAndColumns(pen, sheet, "L1 L2 L3  400V 3ph 50Hz", "PE", 8);
  for (const x of [55, 63, 71]) pen.line("WIRING", x, t, x, 150);
  box(pen, 49, t - 34, 77, t - 22, "-Q1  MAIN ISOLATOR  63A");
  pen.line("WIRING", 71, t - 45, 130, t - 45).line("WIRING", 130, t - 45, 130, t - 60);
  placeSymbol(pen, "fuse", 130, t - 60);
  pen.text("TEXT", 130, t - 54, "-Q2  C16");
  pen.line("WIRING", 150, t - 60, 155, t - 60).line("WIRING", 155, t - 60, 155, t - 90);
  placeSymbol(pen, "contact-no", 130, t - 90);
  pen.text("TEXT", 130, t - 84, "-KM1");
  pen.line("WIRING", 150, t - 90, 155, t - 90).line("WIRING", 155, t - 90, 155, t - 125);
  placeSymbol(pen, "motor", 130, t - 125);
  pen.text("TEXT", 130, t - 113, "-M1  4.0 kW");
  pen.line("WIRING", 130, t - 125, 155, t - 125);
  box(pen, 240, t - 70, 280, t - 40, "-T1  400/230V  500VA");
  box(pen, 240, t - 120, 280, t - 90, "-T2  230VAC/24VDC  10A");
  pen.line("WIRING", 260, t - 70, 260, t - 90);
  pen.text("TEXT", 285, t - 105, "24V DC  ->  /030.1");
  pen.line("WIRING", 63, t - 40, 260, t - 40);
  pen.text("NOTES", 35, 70, "Prospective fault level and cable sizes to be confirmed.");
};

const controlSupply: Draw = (pen, sheet) => {
  const t = railsAndColumns(pen, sheet, "+24V DC   /010.6", "0V", 8);
  const circuits: [string, string][] = [
    ["-F1  2A", "PLC and I/O"],
    ["-F2  2A", "Field sensors"],
    ["-F3  4A", "Field outputs, valves"],
    ["-F4  2A", "Safety circuit  /070.1"],
  ];
  circuits.forEach(([tag, destination], k) => {
    const x = 70 + 60 * k;
    pen.line("WIRING", x + 10, t, x + 10, t - 22);
    placeSymbol(pen, "fuse", x, t - 25);
    pen.text("TEXT", x, t - 15, tag).line("WIRING", x + 20, t - 25, x + 20, 90);
    pen.text("TEXT", x - 2, 96, destination, 2.8);
  });
  box(pen, 300, t - 70, 350, t - 40, "-G1  24V UPS  20 min");
};

const digitalInputs: Draw = (pen, sheet) => {
  const t = railsAndColumns(pen, sheet, "+24V DC   /030.1", "0V", 8);
  const channels: [string, string][] = [
    ["-S1", "Start pushbutton"],
    ["-S2", "Stop pushbutton NC"],
    ["-S3", "E-stop healthy /070.2"],
    ["-B1", "Guard closed"],
    ["-B2", "Bottle present"],
    ["-B3", "Low level float"],
    ["", "SPARE"],
    ["", "SPARE"],
  ];
  channels.forEach(([tag, description], k) => {
    const x = 55 + 42 * k;
    if (tag) {
      pen.line("WIRING", x, t, x, t - 30);
      placeSymbol(pen, k === 1 ? "contact-nc" : "contact-no", x, t - 40);
      pen.text("TEXT", x, t - 30, tag).text("TEXT", x, t - 52, description, 2.5);
      pen.line("WIRING", x + 20, t - 40, x + 20, 140);
    } else {
      pen.text("TEXT", x, t - 52, description, 2.5);
    }
    terminalMark(pen, x + 20, 135, `X1:${k + 1}`);
    pen.text("TEXT", x + 14, 118, `I0.${k}`);
  });
  box(pen, 40, 105, sheet.w - 25, 128, "-A2  DI 8x24VDC   ET 200SP");
  pen.line("WIRING", 45, 105, 45, 90).text("TEXT", 47, 95, "card common", 2.5);
};

const digitalOutputs: Draw = (pen, sheet) => {
  const t = railsAndColumns(pen, sheet, "+24V DC   /030.1", "0V", 6);
  box(pen, 40, t - 30, sheet.w - 25, t - 10, "-A3  DO 8x24VDC 0.5A   ET 200SP");
  const channels: [string, string][] = [
    ["-K1", "Filler drive run"],
    ["-K2", "Infeed conveyor"],
    ["-K3", "Reject solenoid"],
    ["-H1", "Running beacon"],
    ["-H2", "Fault beacon"],
    ["", "SPARE"],
  ];
  channels.forEach(([tag, description], k) => {
    const x = 65 + 55 * k;
    pen.text("TEXT", x - 4, t - 36, `Q0.${k}`);
    pen.line("WIRING", x, t - 30, x, t - 55);
    terminalMark(pen, x, t - 58, `X2:${k + 1}`);
    if (tag) {
      pen.line("WIRING", x, t - 60, x, t - 80);
      const symbol = tag.startsWith("-H") ? "lamp" : "coil";
      placeSymbol(pen, symbol, x, t - 90);
      pen.text("TEXT", x, t - 78, tag).text("TEXT", x, t - 104, description, 2.5);
      pen.line("WIRING", x + 20, t - 90, x + 20, 90);
    } else {
      pen.text("TEXT", x, t - 104, description, 2.5);
    }
  });
  pen.text("NOTES", 35, 70, "Every relay coil and solenoid to carry a suppression diode across it.");
};

const analogue: Draw = (pen, sheet) => {
  const t = railsAndColumns(pen, sheet, "+24V DC   /030.1", "0V", 4);
  const channels: [string, string, string][] = [
    ["-B10", "Tank level, 0 to 100%", "IW64"],
    ["-B11", "Line pressure, 0 to 10 bar", "IW66"],
    ["-B12", "Product temperature, 0 to 120 C", "IW68"],
    ["", "SPARE", "IW70"],
  ];
  channels.forEach(([tag, range, address], k) => {
    const x = 70 + 85 * k;
    const y = t - 50;
    if (tag) {
      pen
        .circle("WIRING", x, y, 9)
        .text("TEXT", x + 12, y + 4, tag)
        .text("TEXT", x + 12, y - 2, range, 2.5);
      pen.line("WIRING", x - 4, t, x - 4, y + 8).line("WIRING", x + 4, y - 8, x + 4, 150);
    } else {
      pen.text("TEXT", x, y, range);
    }
    terminalMark(pen, x + 4, 145, `X3:${2 * k + 1}`);
    pen.text("TEXT", x, 122, address);
  });
  box(pen, 40, 110, sheet.w - 25, 130, "-A4  AI 4x4-20mA   ET 200SP");
  pen.text("NOTES", 35, 70, "Screens earthed at the panel end only. Do not earth at the field device.");
};

const safety: Draw = (pen, sheet) => {
  const t = railsAndColumns(pen, sheet, "+24V DC   /030.4", "0V", 6);
  const estops: [number, string][] = [
    [55, "-S10  E-STOP  ch1"],
    [120, "-S10  E-STOP  ch2"],
  ];
  for (const [x, tag] of estops) {
    pen.line("WIRING", x, t, x, t - 20);
    placeSymbol(pen, "estop", x - 10, t - 30);
    pen.text("TEXT", x - 10, t - 18, tag);
    placeSymbol(pen, "contact-nc", x - 10, t - 60);
    pen.text("TEXT", x - 10, t - 48, tag.replace("-S10  E-STOP", "-B20  GUARD"));
    pen.line("WIRING", x + 10, t - 60, x + 10, t - 80);
  }
  box(pen, 45, t - 115, 165, t - 80, "-A10  SAFETY RELAY  PLd cat 3");
  const coils: [number, string][] = [
    [200, "-KM10"],
    [265, "-KM11"],
  ];
  for (const [x, tag] of coils) {
    pen.line("WIRING", 165, t - 100, x, t - 100).line("WIRING", x, t - 100, x, t - 120);
    placeSymbol(pen, "coil", x - 10, t - 130);
    pen.text("TEXT", x - 10, t - 118, tag).line("WIRING", x + 10, t - 130, x + 10, 90);
    placeSymbol(pen, "contact-nc", x - 10, t - 40);
  }
  pen.text("TEXT", 190, t - 28, "-KM10 and -KM11 feedback");
  pen
    .line("WIRING", 275, t - 40, 330, t - 40)
    .line("WIRING", 330, t - 40, 330, t - 90)
    .line("WIRING", 330, t - 90, 165, t - 90);
  pen.text(
    "NOTES",
    35,
    74,
    "Category 3 requires both channels and the feedback loop. Removing either voids the assessment.",
  );
  pen.text("NOTES", 35, 68, "Stop category 0 to the drive. Reference RA.");
};

const panelLayout: Draw = (pen, _sheet, f) => {
  pen.rect("PANEL", 0, 0, 1200, 800).text("TEXT", 0, 806, "BACK PLATE  1200 x 800", 12);
  for (let row = 0; row < 3; row++) {
    const y = 120 + 220 * row;
    placeSymbol(pen, "din-rail", 60, y);
    placeSymbol(pen, "trunking", 60, y + 70);
  }
  for (let k = 0; k < 6; k++) placeSymbol(pen, "mcb", 70 + 20 * k, 560);
  for (let k = 0; k < 2; k++) placeSymbol(pen, "contactor", 70 + 6 * 20 + 50 * k, 560);
  for (let k = 0; k < 4; k++) placeSymbol(pen, "plc-module", 70 + 40 * k, 200);
  for (let k = 0; k < 40; k++) placeSymbol(pen, "terminal", 70 + 6 * k, 130);
  for (let k = 0; k < 8; k++) placeSymbol(pen, "gland", 150 + 90 * k, -30);
  pen.text("NOTES", 0, -60, "Gland plate, 8 x M20");
  pen.text(
    "NOTES",
    0,
    840,
    `${f.projectName ?? ""}  ${f.projectNumber ?? ""}  |  300 PANEL GENERAL ARRANGEMENT  |  ${f.company ?? ""}`,
    14,
  );
  pen.text("NOTES", 0, 824, "Drawn 1:1 in millimetres. Scale set at plot.", 10);
};

const terminals: Draw = (pen, { w, h }) => {
  pen.text("TEXT", 30, h - 48, "TERMINATION SCHEDULE  -X1", 7);
  const columns = [30, 52, 80, 108, 130, 180, 280];
  const heads = ["TERM", "WIRE No.", "COLOUR", "mm2", "DEVICE", "DESCRIPTION", "SHEET"];
  const head = h - 58;
  pen.line("NOTES", 30, head + 5, w - 20, head + 5).line("NOTES", 30, head - 2, w - 20, head - 2);
  heads.forEach((label, k) => pen.text("TEXT", columns[k] as number, head, label, 2.8));
  const input = (n: number, tag: string, what: string, sheetNo: string): string[] => [
    String(n),
    `050.${n}`,
    "DK BLUE",
    "1.0",
    tag,
    what,
    sheetNo,
  ];
  const rows: string[][] = [
    input(1, "-S1", "Start pushbutton", "050"),
    input(2, "-S2", "Stop pushbutton NC", "050"),
    input(3, "-S10", "E-stop healthy", "070"),
    input(4, "-B1", "Guard closed", "050"),
    input(5, "-B2", "Bottle present", "050"),
    input(6, "-B3", "Low level float", "050"),
    ["7", "SPARE"],
    ["8", "SPARE"],
    ["9", "030.9", "BLUE/WHT", "1.0", "", "0 V common", "030"],
    ["10", "030.9", "BLUE/WHT", "1.0", "", "0 V common", "030"],
  ];
  let y = head - 2;
  rows.forEach((row) => {
    y -= 5.5;
    row.forEach((cell, k) => {
      if (cell) pen.text("TEXT", columns[k] as number, y + 1.5, cell, 2.6);
    });
    pen.line("NOTES", 30, y, w - 20, y);
  });
  for (const x of columns.slice(1)) pen.line("NOTES", x - 2, h - 63, x - 2, y);
};

function template(
  sheet: string,
  id: string,
  name: string,
  section: TemplateSection,
  note: string,
  draw: Draw,
  sheetSize = "A3",
  modelSpace = false,
): SheetSetTemplate {
  return {
    id,
    sheet,
    name,
    section,
    sheetSize,
    ...(modelSpace ? { modelSpace } : {}),
    note,
    build: ({ sheet: size, fields }) => {
      const pen = new Pen("t");
      if (!modelSpace) pen.push(buildTitleBlock(size, fields));
      draw(pen, size, fields);
      return pen.entities;
    },
  };
}

export const sheetSetTemplates: readonly SheetSetTemplate[] = [
  template(
    "000",
    "cover",
    "Cover sheet",
    "Front matter",
    "Project, client, panel, and the wire colour and numbering conventions the whole set is read against. The sheet whose absence causes field errors.",
    cover,
  ),
  template(
    "001",
    "index",
    "Drawing index",
    "Front matter",
    "Every sheet in the set, by number and title. Mandatory once a set passes ten sheets; finished last, when the numbers have stopped moving.",
    index,
  ),
  template(
    "003",
    "legend",
    "Symbols and legend",
    "Front matter",
    "Only the symbols this set actually uses, with the device tag letters. Drawn from the same library the schematics are drawn with, so it cannot disagree with them.",
    legend,
  ),
  template(
    "010",
    "power",
    "Power distribution",
    "Power",
    "Incomer, main isolator, three phase distribution and the control transformer. A worked three phase feed with a motor starter drawn out.",
    power,
  ),
  template(
    "030",
    "control-supply",
    "Control supply, 24 V DC",
    "Power",
    "The 24 V distribution, its protective devices and the UPS. Every card and field circuit on the set is fed from this sheet.",
    controlSupply,
  ),
  template(
    "050",
    "plc-di",
    "PLC digital inputs",
    "Control and I/O",
    "Eight channels drawn out: field device, terminal, card input and the address, with the spare channels shown so nobody wires over them.",
    digitalInputs,
  ),
  template(
    "055",
    "plc-do",
    "PLC digital outputs",
    "Control and I/O",
    "Output card to interposing relay to load, which is how an output that drives anything real is wired. Suppression shown on the coils.",
    digitalOutputs,
  ),
  template(
    "060",
    "plc-analog",
    "PLC analogue I/O",
    "Control and I/O",
    "Two wire and four wire transmitters wired correctly, with the screen earthed at one end only, plus the ranges beside each channel.",
    analogue,
  ),
  template(
    "070",
    "safety",
    "Safety circuit",
    "Safety",
    "Dual channel E-stop and guard interlock into a safety relay, with both contactors and the feedback loop that makes the category 3 architecture actually category 3.",
    safety,
  ),
  template(
    "300",
    "panel-ga",
    "Panel general arrangement",
    "Layout",
    "The back plate at real size, with rails, trunking, breakers, contactors and the I/O rack laid out. Drawn to millimetres so it tells you when the parts do not fit.",
    panelLayout,
    "A2",
    true,
  ),
  template(
    "600",
    "terminals",
    "Termination schedule",
    "Schedules",
    "The table a wireman works from: terminal, wire number, colour, size, destination and the sheet the circuit is drawn on.",
    terminals,
  ),
];

// The templates grouped by section, sections in the order they first appear.
export function templatesBySection(
  templates: readonly SheetSetTemplate[] = sheetSetTemplates,
): { section: TemplateSection; templates: SheetSetTemplate[] }[] {
  const groups = new Map<TemplateSection, SheetSetTemplate[]>();
  for (const t of templates) {
    const group = groups.get(t.section);
    if (group) group.push(t);
    else groups.set(t.section, [t]);
  }
  return [...groups].map(([section, list]) => ({ section, templates: list }));
}
