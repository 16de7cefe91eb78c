// Fresh ids and new instructions as the editor places them.

import { instructionByType } from "../model/instructions";
import type { LadderElement } from "../model/program";
import { reserveNodeId } from "../model/nodeIds";

/** Eight base-36 characters of a random number, recorded so tree ids never repeat it. */
export function newShortId(): string {
  const id = Math.random().toString(36).slice(2, 10).padEnd(8, "0");
  reserveNodeId(id);
  return id;
}

const presets: Readonly<Record<string, number>> = { TON: 5000, TOF: 5000, CTU: 10, CTD: 10 };

/** A new instruction of a type, with the default preset where the type needs one. */
export function newElement(type: string, id: string = newShortId()): LadderElement {
  const preset = instructionByType(type)?.needsPreset ? presets[type] : undefined;
  return preset === undefined ? { id, type, tag: "" } : { id, type, tag: "", preset };
}

export function isOutputType(type: string): boolean {
  return instructionByType(type)?.side === "output";
}
