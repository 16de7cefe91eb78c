import type { CadDrawing, CadLayer } from "./types";

// Ink colour of entities whose layer is unknown, and of layers added on the fly.
export const INK = "0F1A24";

const DEFAULT_LAYER_COLOURS: ReadonlyArray<readonly [string, string]> = [
  ["0", INK],
  ["PANEL", "2C9A9E"],
  ["WIRING", "B4531A"],
  ["TEXT", "4A5A68"],
  ["DIMENSIONS", "7A8894"],
];

export function defaultLayers(): CadLayer[] {
  return DEFAULT_LAYER_COLOURS.map(([name, color]) => ({ name, color, visible: true, locked: false }));
}

export function emptyDrawing(): CadDrawing {
  return { version: 1, layers: defaultLayers(), entities: [] };
}

export function findLayer(layers: readonly CadLayer[], name: string): CadLayer | undefined {
  return layers.find((layer) => layer.name === name);
}

export function layerColour(layers: readonly CadLayer[], name: string): string {
  return findLayer(layers, name)?.color ?? INK;
}

// Layers named by `names` that `layers` lacks, appended with the colour `colourOf` gives.
export function withLayers(
  layers: readonly CadLayer[],
  names: Iterable<string>,
  colourOf: (name: string) => string = () => INK,
): CadLayer[] {
  const result = [...layers];
  for (const name of names) {
    if (!findLayer(result, name)) result.push({ name, color: colourOf(name), visible: true, locked: false });
  }
  return result;
}
