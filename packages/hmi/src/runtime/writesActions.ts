// The press and release actions the property editor's "Writes" makes for a
// button or a toggle bound to one controller tag.

import type { LadderTag } from "@kirv/ladder";
import type { HmiAction } from "../model/types";

export interface PressActions {
  readonly onPress: readonly HmiAction[];
  readonly onRelease: readonly HmiAction[];
}

const set = (tag: string, value: number): HmiAction => ({
  kind: "setTag",
  target: { source: "plc", tag },
  value: { kind: "const", value },
});

/**
 * A toggle is maintained: its press writes 1 and nothing writes it back. A
 * button is momentary: 1 while held and 0 on release, or, for a normally-closed
 * pushbutton such as a stop, 0 while held and 1 on release.
 */
export function writesActions(kind: string, tag: Pick<LadderTag, "name" | "device">): PressActions {
  if (kind === "toggle") return { onPress: [set(tag.name, 1)], onRelease: [] };
  const normallyClosed = tag.device === "PUSHBUTTON_NC";
  return { onPress: [set(tag.name, normallyClosed ? 0 : 1)], onRelease: [set(tag.name, normallyClosed ? 1 : 0)] };
}
