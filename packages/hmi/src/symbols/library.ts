// The built-in library of process symbols: 87 entries in 12 categories, each
// with a schematic drawing and 13 with a realistic one too.

import type { Drawing } from "./drawing";
import { realistic } from "./realistic";
import { instruments } from "./schematicInstruments";
import { machines } from "./schematicMachines";
import { plant } from "./schematicPlant";
import { valves } from "./schematicValves";
import { vessels } from "./schematicVessels";

export interface SymbolEntry {
  readonly id: string;
  readonly name: string;
  readonly category: string;
  readonly schematic: Drawing;
  readonly realistic?: Drawing;
}

export const SYMBOL_CATEGORIES = [
  "Vessels",
  "Pumps and fans",
  "Valves",
  "Pipe",
  "Mixers",
  "Motors and drives",
  "Conveying",
  "Separation",
  "Heat transfer",
  "HVAC",
  "Instruments",
  "Electrical",
] as const;

const CATALOGUE: readonly (readonly [category: string, entries: readonly (readonly [id: string, name: string])[]])[] = [
  [
    "Vessels",
    [
      ["tank", "Tank"],
      ["tank-dished", "Vessel, dished ends"],
      ["hopper", "Hopper"],
      ["silo", "Silo"],
      ["column", "Column"],
      ["tank-cone", "Cone-bottom tank"],
      ["tank-horizontal", "Horizontal vessel"],
      ["tank-jacketed", "Jacketed vessel"],
      ["reactor", "Reactor"],
      ["bin", "Bin"],
    ],
  ],
  [
    "Pumps and fans",
    [
      ["pump", "Pump, centrifugal"],
      ["pump-pd", "Pump, positive displacement"],
      ["fan", "Fan"],
      ["compressor", "Compressor"],
      ["agitator", "Agitator"],
      ["pump-vacuum", "Vacuum pump"],
      ["pump-sump", "Sump pump"],
      ["blower", "Blower"],
      ["fan-axial", "Axial fan"],
    ],
  ],
  [
    "Valves",
    [
      ["valve-gate", "Gate valve"],
      ["valve-ball", "Ball valve"],
      ["valve-check", "Check valve"],
      ["valve-butterfly", "Butterfly valve"],
      ["valve-control", "Control valve"],
      ["valve-solenoid", "Solenoid valve"],
      ["valve-relief", "Relief valve"],
      ["valve-3way", "Three-way valve"],
      ["valve-globe", "Globe valve"],
      ["valve-needle", "Needle valve"],
      ["valve-plug", "Plug valve"],
      ["valve-diaphragm", "Diaphragm valve"],
      ["valve-motorised", "Motorised valve"],
      ["valve-pneumatic", "Pneumatic valve"],
      ["valve-4way", "Four-way valve"],
      ["valve-knife", "Knife gate valve"],
    ],
  ],
  [
    "Pipe",
    [
      ["pipe-h", "Pipe, horizontal"],
      ["pipe-elbow", "Elbow"],
      ["pipe-tee", "Tee"],
      ["reducer", "Reducer"],
      ["flange", "Flange"],
      ["strainer", "Strainer"],
    ],
  ],
  [
    "Mixers",
    [
      ["mixer-propeller", "Propeller mixer"],
      ["mixer-anchor", "Anchor mixer"],
      ["mixer-static", "Static mixer"],
      ["mixer-ribbon", "Ribbon blender"],
    ],
  ],
  [
    "Motors and drives",
    [
      ["motor", "Motor"],
      ["vfd", "Variable speed drive"],
      ["gearbox", "Gearbox"],
    ],
  ],
  [
    "Conveying",
    [
      ["conveyor", "Belt conveyor"],
      ["screw-conveyor", "Screw conveyor"],
      ["elevator", "Bucket elevator"],
      ["roller-conveyor", "Roller conveyor"],
      ["vibrating-feeder", "Vibrating feeder"],
      ["diverter", "Diverter"],
      ["palletiser", "Palletiser"],
    ],
  ],
  [
    "Separation",
    [
      ["cyclone", "Cyclone"],
      ["bag-filter", "Bag filter"],
      ["screen", "Screen"],
      ["centrifuge", "Centrifuge"],
    ],
  ],
  [
    "Heat transfer",
    [
      ["heat-exchanger", "Heat exchanger"],
      ["cooler", "Cooler"],
      ["filter", "Filter"],
      ["heater", "Heater"],
      ["boiler", "Boiler"],
      ["cooling-tower", "Cooling tower"],
      ["shell-tube", "Shell and tube exchanger"],
    ],
  ],
  [
    "HVAC",
    [
      ["duct", "Duct"],
      ["damper", "Damper"],
      ["ahu", "Air handling unit"],
      ["coil", "Coil"],
    ],
  ],
  [
    "Instruments",
    [
      ["instrument", "Instrument, field"],
      ["instrument-panel", "Instrument, panel"],
      ["instrument-plc", "Instrument, shared control"],
      ["transmitter", "Transmitter"],
      ["flowmeter", "Flow meter"],
      ["orifice", "Orifice plate"],
      ["level-switch", "Level switch"],
      ["sight-glass", "Sight glass"],
    ],
  ],
  [
    "Electrical",
    [
      ["breaker", "Circuit breaker"],
      ["contactor", "Contactor"],
      ["estop", "Emergency stop"],
      ["transformer", "Transformer"],
      ["isolator", "Isolator"],
      ["overload", "Overload relay"],
      ["ups", "UPS"],
      ["plc", "PLC"],
      ["junction-box", "Junction box"],
    ],
  ],
];

const SCHEMATIC: Readonly<Record<string, Drawing>> = { ...vessels, ...machines, ...valves, ...plant, ...instruments };

function buildLibrary(): SymbolEntry[] {
  return CATALOGUE.flatMap(([category, entries]) =>
    entries.map(([id, name]) => {
      const schematic = SCHEMATIC[id];
      if (schematic === undefined) throw new Error(`symbol ${id} has no drawing`);
      const shaded = realistic[id];
      return shaded === undefined
        ? { id, name, category, schematic }
        : { id, name, category, schematic, realistic: shaded };
    }),
  );
}

export const symbolLibrary: readonly SymbolEntry[] = buildLibrary();

const BY_ID = new Map(symbolLibrary.map((e) => [e.id, e]));

export function findSymbol(id: string): SymbolEntry | undefined {
  return BY_ID.get(id);
}

/** Entries whose name or category contains the trimmed, lower-cased query, or whose id does. */
export function searchSymbols(query: string): SymbolEntry[] {
  const q = query.trim().toLowerCase();
  return symbolLibrary.filter(
    (e) => e.name.toLowerCase().includes(q) || e.category.toLowerCase().includes(q) || e.id.includes(q),
  );
}
