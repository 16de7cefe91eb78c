// How a click on an instruction drives its tag while the simulation runs.

import type { FieldDevice, LadderTag } from "../model/program";
import { defaultDevice } from "../model/devices";

export const isPushbutton = (device: FieldDevice) => device === "PUSHBUTTON_NO" || device === "PUSHBUTTON_NC";

export interface InputDrive {
  readonly name: string;
  /** "hold" presses and releases with the pointer; "toggle" flips on the press only. */
  readonly kind: "hold" | "toggle";
}

/** The drive of an instruction's tag text ("Start", "T1.DN"): only input tags have one. */
export function inputDrive(tagText: string, tags: readonly LadderTag[]): InputDrive | null {
  const name = tagText.split(".")[0] ?? "";
  const tag = tags.find((t) => t.name === name);
  if (!tag?.isInput) return null;
  return { name, kind: isPushbutton(tag.device ?? defaultDevice(tag)) ? "hold" : "toggle" };
}
