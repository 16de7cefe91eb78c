// Labels and menus of the field devices a tag can stand for on the simulator's front plate.

import type { FieldDevice, LadderTag } from "./program";

/** Display label of every device kind. */
export const deviceLabels: Readonly<Record<FieldDevice, string>> = {
  PUSHBUTTON_NO: "Pushbutton (NO)",
  PUSHBUTTON_NC: "Pushbutton (NC)",
  SELECTOR: "Selector switch",
  SENSOR: "Sensor",
  LAMP: "Lamp",
  MOTOR: "Motor / contactor",
  VALUE: "Analog value",
};

/** Devices offered for input tags, in menu order. */
export const inputDevices: readonly FieldDevice[] = ["PUSHBUTTON_NO", "PUSHBUTTON_NC", "SELECTOR", "SENSOR", "VALUE"];

/** Devices offered for output tags, in menu order. */
export const outputDevices: readonly FieldDevice[] = ["LAMP", "MOTOR", "VALUE"];

/** The device a tag without one behaves as. */
export function defaultDevice(tag: Pick<LadderTag, "type" | "isOutput">): FieldDevice {
  if (tag.type === "INT") return "VALUE";
  if (tag.isOutput) return "LAMP";
  return "PUSHBUTTON_NO";
}
