// The tags the controller sees as its inputs and outputs, shared by the front plate
// and the wiring diagram: a tag ticked both ways counts as an input only.

import type { LadderTag } from "../model/program";

export interface ControllerIo {
  readonly inputs: readonly LadderTag[];
  readonly outputs: readonly LadderTag[];
}

/** The input and output tags of a tag list, each in tag order. */
export function controllerIo(tags: readonly LadderTag[]): ControllerIo {
  return {
    inputs: tags.filter((t) => t.isInput),
    outputs: tags.filter((t) => t.isOutput && !t.isInput),
  };
}
