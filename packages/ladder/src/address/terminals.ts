// Where an address sits on the controller's two terminal strips, and back.

import { parseAddress } from "./address";
import { ControllerModel } from "./controllerModel";

export type Strip = "in" | "out";

export interface TerminalPosition {
  readonly strip: Strip;
  readonly index: number;
}

/** The terminal of an I or Q bit or an IW or QW word this controller has, else undefined. */
export function terminalOf(text: string): TerminalPosition | undefined {
  const a = parseAddress(text);
  if (!a) return undefined;
  const { digitalInputs, digitalOutputs, analogInputs, analogOutputs, analogInBase, analogOutBase } = ControllerModel;
  if (a.kind === "bit") {
    const n = 8 * a.byte + a.bit;
    if (a.area === "I" && n < digitalInputs) return { strip: "in", index: n };
    if (a.area === "Q" && n < digitalOutputs) return { strip: "out", index: n };
    return undefined;
  }
  if (a.kind === "word") {
    if (a.area === "IW") {
      const k = (a.word - analogInBase) / 2;
      if (k >= 0 && k < analogInputs) return { strip: "in", index: digitalInputs + k };
    }
    if (a.area === "QW") {
      const k = (a.word - analogOutBase) / 2;
      if (k >= 0 && k < analogOutputs) return { strip: "out", index: digitalOutputs + k };
    }
  }
  return undefined;
}

/** The address wired to a terminal position. */
export function addressOfTerminal(strip: Strip, index: number): string {
  if (strip === "in") {
    return index < ControllerModel.digitalInputs
      ? `I${Math.floor(index / 8)}.${index % 8}`
      : `IW${ControllerModel.analogInBase + 2 * (index - ControllerModel.digitalInputs)}`;
  }
  return index < ControllerModel.digitalOutputs
    ? `Q${Math.floor(index / 8)}.${index % 8}`
    : `QW${ControllerModel.analogOutBase + 2 * (index - ControllerModel.digitalOutputs)}`;
}
