// The sentence of advice the tag table shows under an address that is wrong or taken.

import type { LadderTag } from "../model/program";
import { type AddressArea, addressKey, areaFor, formatAddress, parseAddress } from "./address";
import { ControllerModel } from "./controllerModel";

const areaDescriptions: Readonly<Record<AddressArea, string>> = {
  I: "a digital input",
  Q: "a digital output",
  M: "an internal memory bit",
  IW: "an analog input",
  QW: "an analog output",
  MW: "an internal memory word",
  T: "a timer",
  C: "a counter",
};

function areaHint(tag: Pick<LadderTag, "type" | "isInput" | "isOutput">): string {
  switch (tag.type) {
    case "TIMER":
      return "A timer is addressed T0, T1, and so on.";
    case "COUNTER":
      return "A counter is addressed C0, C1, and so on.";
    case "INT":
      if (tag.isInput) return "An analog input is addressed by word: IW64 or IW66.";
      if (tag.isOutput) return "The analog output is QW80.";
      return "An internal number is addressed MW0, MW2, MW4, words step by two.";
    default:
      if (tag.isInput) return "An input is addressed I0.0 upwards, or M0.0 if it is internal.";
      if (tag.isOutput) return "An output is addressed Q0.0 upwards, or M0.0 if it is internal.";
      return "An internal bit is addressed M0.0 upwards.";
  }
}

/**
 * Nothing when the typed address suits this tag (an empty one does), else one
 * sentence: a malformed address, the wrong area, a terminal this CPU lacks, or an
 * address another tag already has.
 */
export function addressAdvice(text: string, tag: LadderTag, tags: readonly LadderTag[]): string | undefined {
  const typed = text.trim();
  if (typed === "") return undefined;
  const parsed = parseAddress(typed);
  if (!parsed) {
    const upper = typed.toUpperCase();
    if (/^[IQM]\d+\.\d+$/.test(upper)) {
      return "Bits run 0 to 7. After I0.7 comes I1.0, not I0.8, the number after the dot is the bit inside the byte.";
    }
    if (/^[IQM]W\d+$/.test(upper)) {
      return "A word is two bytes, so word addresses step by two: MW0, MW2, MW4. MW1 would overlap MW0.";
    }
    return "Not an address this controller knows. Use I0.0 for an input, Q0.0 for an output, M0.0 for an internal bit, T0 for a timer, C0 for a counter.";
  }
  const canonical = formatAddress(parsed);
  const area = areaFor(tag);
  const memoryAllowed = parsed.area === "M" && (area === "I" || area === "Q");
  if (parsed.area !== area && !memoryAllowed) {
    return `${canonical} is ${areaDescriptions[parsed.area]}. ${areaHint(tag)}`;
  }
  if (parsed.kind === "bit" && parsed.area !== "M") {
    const n = parsed.area === "I" ? ControllerModel.digitalInputs : ControllerModel.digitalOutputs;
    if (8 * parsed.byte + parsed.bit >= n) {
      return parsed.area === "I"
        ? `This CPU has ${n} digital inputs, I0.0 to I0.${n - 1}. ${canonical} would need an expansion module.`
        : `This CPU has ${n} digital outputs, Q0.0 to Q0.${n - 1}. ${canonical} would need an expansion module.`;
    }
  }
  const key = addressKey(typed);
  const other = tags.find(
    (t) =>
      t.name !== tag.name && typeof t.address === "string" && t.address.trim() !== "" && addressKey(t.address) === key,
  );
  if (other) return `${canonical} is already used by "${other.name}". Two tags cannot share one terminal.`;
  return undefined;
}
