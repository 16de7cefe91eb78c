// Which LEDs of the controller's front plate are lit: the terminal LEDs follow the
// order of the tags in the tag list, not their addresses.

import type { LadderTag } from "../model/program";
import { ControllerModel } from "../address/controllerModel";

export interface ControllerFlags {
  /** The simulator panel is open. */
  readonly powered: boolean;
  /** The controller holds a program. */
  readonly downloaded: boolean;
  /** The run loop is active. */
  readonly running: boolean;
  /** The last compile or download found problems and the loop is not running. */
  readonly faulted: boolean;
}

export interface PlateLeds {
  readonly inputs: readonly boolean[];
  readonly outputs: readonly boolean[];
  readonly analog: readonly boolean[];
  readonly run: boolean;
  readonly stop: boolean;
  readonly error: boolean;
  readonly maint: boolean;
}

const lit = (tags: readonly LadderTag[], count: number, powered: boolean) =>
  Array.from({ length: count }, (_, n) => powered && (tags[n]?.value ?? 0) !== 0);

/** The plate's LEDs for the given input and output tags, in tag order. */
export function plateLeds(
  flags: ControllerFlags,
  inputs: readonly LadderTag[],
  outputs: readonly LadderTag[],
): PlateLeds {
  const { powered, running } = flags;
  return {
    inputs: lit(
      inputs.filter((t) => t.type !== "INT"),
      ControllerModel.digitalInputs,
      powered,
    ),
    outputs: lit(
      outputs.filter((t) => t.type !== "INT"),
      ControllerModel.digitalOutputs,
      powered,
    ),
    analog: lit(
      inputs.filter((t) => t.type === "INT"),
      ControllerModel.analogInputs,
      powered,
    ),
    run: running,
    stop: powered && !running,
    error: flags.faulted,
    maint: powered && !flags.downloaded,
  };
}

/** The MAC line of the plate: its fifth byte says whether a program is held. */
export const plateMac = (downloaded: boolean) => `MAC 00-1B-TA-${downloaded ? "0C" : "00"}-11-92`;
