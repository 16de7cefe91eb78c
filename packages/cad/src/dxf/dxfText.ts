// Text in DXF: characters outside ASCII travel as \U+XXXX (one per UTF-16 unit), which
// release-12 readers decode whatever their code page.
const NON_ASCII = /[\u0080-\uFFFF]/g;
const ESCAPE = /\\U\+([0-9A-Fa-f]{4})/g;

export function encodeDxfText(text: string): string {
  return text.replace(NON_ASCII, (c) => `\\U+${c.charCodeAt(0).toString(16).toUpperCase().padStart(4, "0")}`);
}

export function decodeDxfText(text: string): string {
  return text.includes("\\U+")
    ? text.replace(ESCAPE, (_, hex: string) => String.fromCharCode(Number.parseInt(hex, 16)))
    : text;
}
