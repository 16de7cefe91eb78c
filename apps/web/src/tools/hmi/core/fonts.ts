// The fonts a text can be set in: the label shown and the CSS family written.
export const FONTS: readonly (readonly [label: string, family: string])[] = [
  ["System", "ui-sans-serif, system-ui, sans-serif"],
  ["Monospace", "ui-monospace, SFMono-Regular, Menlo, monospace"],
  ["Serif", "ui-serif, Georgia, serif"],
  ["Arial", "Arial, Helvetica, sans-serif"],
  ["Helvetica", "Helvetica, Arial, sans-serif"],
  ["Verdana", "Verdana, Geneva, sans-serif"],
  ["Tahoma", "Tahoma, Verdana, sans-serif"],
  ["Segoe UI", "'Segoe UI', Roboto, sans-serif"],
  ["Roboto", "Roboto, 'Segoe UI', sans-serif"],
  ["Courier", "'Courier New', Courier, monospace"],
  ["Georgia", "Georgia, 'Times New Roman', serif"],
  ["Times", "'Times New Roman', Times, serif"],
];

/** Whether a weight reads as bold: 600 or more. */
export function isBold(weight: string | number | undefined): boolean {
  return Number(weight ?? 400) >= 600;
}
