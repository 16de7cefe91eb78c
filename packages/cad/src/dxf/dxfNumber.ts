// Shortest decimal text that reads back as the same double; never "-0".
export function formatDxfNumber(value: number): string {
  return Object.is(value, -0) ? "0" : String(value);
}

const DECIMAL = /^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/;

// A group value read as a decimal number; unreadable and infinite values give undefined.
export function readDxfNumber(text: string | undefined): number | undefined {
  if (text === undefined || !DECIMAL.test(text)) return undefined;
  const value = Number(text);
  return Number.isFinite(value) ? value : undefined;
}
