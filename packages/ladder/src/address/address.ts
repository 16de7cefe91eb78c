// Address syntax of the simulated controller and the area a tag belongs in.

import type { LadderTag } from "../model/program";

export type BitArea = "I" | "Q" | "M";
export type WordArea = "IW" | "QW" | "MW";
export type IndexArea = "T" | "C";
export type AddressArea = BitArea | WordArea | IndexArea;

export type Address =
  | { readonly kind: "bit"; readonly area: BitArea; readonly byte: number; readonly bit: number }
  | { readonly kind: "word"; readonly area: WordArea; readonly word: number }
  | { readonly kind: "index"; readonly area: IndexArea; readonly index: number };

const bitForm = /^([IQM])(\d+)\.([0-7])$/;
const wordForm = /^([IQM]W)(\d+)$/;
const indexForm = /^([TC])(\d+)$/;

/** The parsed address, or undefined for empty text and anything that fits no form. */
export function parseAddress(text: string): Address | undefined {
  const t = text.trim().toUpperCase();
  if (t === "") return undefined;
  let m = bitForm.exec(t);
  if (m) return { kind: "bit", area: m[1] as BitArea, byte: Number(m[2]), bit: Number(m[3]) };
  m = wordForm.exec(t);
  if (m) {
    const word = Number(m[2]);
    return word % 2 === 0 ? { kind: "word", area: m[1] as WordArea, word } : undefined;
  }
  m = indexForm.exec(t);
  if (m) return { kind: "index", area: m[1] as IndexArea, index: Number(m[2]) };
  return undefined;
}

/** The canonical text: area and numbers in decimal without leading zeros. */
export function formatAddress(address: Address): string {
  switch (address.kind) {
    case "bit":
      return `${address.area}${address.byte}.${address.bit}`;
    case "word":
      return `${address.area}${address.word}`;
    case "index":
      return `${address.area}${address.index}`;
    default: {
      const unknown: never = address;
      return unknown;
    }
  }
}

/** The area a tag's address belongs in, by its type and its input and output flags. */
export function areaFor(tag: Pick<LadderTag, "type" | "isInput" | "isOutput">): AddressArea {
  if (tag.type === "TIMER") return "T";
  if (tag.type === "COUNTER") return "C";
  if (tag.type === "INT") return tag.isInput ? "IW" : tag.isOutput ? "QW" : "MW";
  return tag.isInput ? "I" : tag.isOutput ? "Q" : "M";
}

/** An address as canonical text when it parses, else trimmed and upper-cased as written. */
export function addressKey(text: string): string {
  const parsed = parseAddress(text);
  return parsed ? formatAddress(parsed) : text.trim().toUpperCase();
}
