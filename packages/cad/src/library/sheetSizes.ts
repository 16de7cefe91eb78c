export interface SheetSize {
  id: string;
  name: string;
  w: number;
  h: number;
}

export const sheetSizes: readonly SheetSize[] = [
  { id: "A4", name: "A4 landscape", w: 297, h: 210 },
  { id: "A3", name: "A3 landscape", w: 420, h: 297 },
  { id: "A2", name: "A2 landscape", w: 594, h: 420 },
  { id: "A1", name: "A1 landscape", w: 841, h: 594 },
  { id: "A0", name: "A0 landscape", w: 1189, h: 841 },
];

export function findSheetSize(id: string): SheetSize | undefined {
  return sheetSizes.find((s) => s.id === id);
}
