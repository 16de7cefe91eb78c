// DXF colour index to layer colour.
export const colourTable: Readonly<Record<number, string>> = {
  1: "FF0000",
  2: "FFFF00",
  3: "00FF00",
  4: "00FFFF",
  5: "0000FF",
  6: "FF00FF",
  7: "0F1A24",
  8: "808080",
  9: "C0C0C0",
};

export function colourIndex(colour: string): number {
  const upper = colour.toUpperCase();
  for (const [index, hex] of Object.entries(colourTable)) if (hex === upper) return Number(index);
  return 7;
}

export const gridSteps: readonly number[] = [
  100, 50, 20, 10, 5, 2, 1, 0.5, 0.2, 0.1, 0.05, 0.02, 0.01, 0.005, 0.002, 0.001,
];

// Perceived brightness of "#RRGGBB" or "RRGGBB" on the 0–255 scale.
export function brightness(colour: string): number {
  const hex = colour.replace(/^#/, "");
  const r = parseInt(hex.slice(0, 2), 16);
  const g = parseInt(hex.slice(2, 4), 16);
  const b = parseInt(hex.slice(4, 6), 16);
  return 0.299 * r + 0.587 * g + 0.114 * b;
}
