// Layer colours in DXF: the nine-colour table where it holds the colour, else the nearest
// index of the standard palette, so a colour survives the trip out and back as near as DXF allows.
import { colourTable } from "../geometry/colours";
import { INK } from "../model/layers";
import { dxfPalette } from "./dxfPalette";

const rgb = (hex: string): [number, number, number] => [
  Number.parseInt(hex.slice(0, 2), 16),
  Number.parseInt(hex.slice(2, 4), 16),
  Number.parseInt(hex.slice(4, 6), 16),
];

// The colour a DXF colour index (sign dropped) stands for; INK for an index with none.
export function dxfColour(index: number): string {
  const i = Math.abs(index);
  return colourTable[i] ?? (i >= 1 && i <= 255 ? dxfPalette[i] : undefined) ?? INK;
}

// The index (1 to 255) written for a layer colour.
export function dxfColourIndex(colour: string): number {
  const upper = colour.toUpperCase();
  for (const [index, hex] of Object.entries(colourTable)) if (hex === upper) return Number(index);
  if (!/^[0-9A-F]{6}$/.test(upper)) return 7;
  const [r, g, b] = rgb(upper);
  let best = 7;
  let bestDistance = Infinity;
  for (let i = 1; i <= 255; i++) {
    const [pr, pg, pb] = rgb(dxfColour(i));
    const distance = (pr - r) ** 2 + (pg - g) ** 2 + (pb - b) ** 2;
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}
