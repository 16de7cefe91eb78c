// Edits of the setup drawer that are more than setting one key.
import { PROTOCOLS, type ConnectionConfig, type FaceplateDef, type HmiScreen, type Protocol } from "@kirv/hmi";

/** Letters, digits and "-" kept, anything else "-", then lower case. */
export const slugText = (text: string): string => text.replace(/[^A-Za-z0-9-]/g, "-").toLowerCase();

/** Letters, digits and "_" kept, anything else "_". */
export const tagNameText = (text: string): string => text.replace(/[^A-Za-z0-9_]/g, "_");

/** Span 60 and interval 1000 stand in for a value that is not a number or 0. */
export const spanOr = (n: number): number => (Number.isFinite(n) && n !== 0 ? n : 60);
export const intervalOr = (n: number): number => (Number.isFinite(n) && n !== 0 ? n : 1000);

/** Poll 250 and timeout 3000 stand in for a value that is not a number or 0. */
export const pollOr = (n: number): number => (Number.isFinite(n) && n !== 0 ? n : 250);
export const timeoutOr = (n: number): number => (Number.isFinite(n) && n !== 0 ? n : 3000);

/** "{n} numeric tags in the program", with " · captured {time}" once the recipe has been captured. */
export function captureLine(numericTags: number, updated: string | undefined, time: (iso: string) => string): string {
  const captured = updated === undefined ? "" : ` · captured ${time(updated)}`;
  return `${numericTags} numeric tags in the program${captured}`;
}

export const samplesHeld = (span: number, interval: number): number =>
  Math.ceil((1000 * span) / Math.max(50, interval));

/** The connection on another protocol: its port (none when simulated) and its defaults where absent. */
export function chooseProtocol(c: ConnectionConfig, protocol: Protocol): ConnectionConfig {
  const info = PROTOCOLS.find((p) => p.protocol === protocol);
  const { port: _port, ...rest } = c;
  return {
    ...(info?.defaults ?? {}),
    ...rest,
    protocol,
    ...(info?.defaultPort === undefined ? {} : { port: info.defaultPort }),
  };
}

/** The screen's non-faceplate widgets moved to start at 0, 0; parameters are the {{Name}} texts they use. */
export function captureFaceplate(screen: HmiScreen, base: FaceplateDef): FaceplateDef {
  const widgets = screen.widgets.filter((w) => w.kind !== "faceplate");
  const all = screen.widgets;
  const left = Math.min(...all.map((w) => w.rect.x));
  const top = Math.min(...all.map((w) => w.rect.y));
  const right = Math.max(...all.map((w) => w.rect.x + w.rect.w));
  const bottom = Math.max(...all.map((w) => w.rect.y + w.rect.h));
  const moved = widgets.map((w) => ({
    ...structuredClone(w),
    rect: { ...w.rect, x: w.rect.x - left, y: w.rect.y - top },
  }));
  const names = new Set<string>();
  for (const m of JSON.stringify(widgets).matchAll(/\{\{([A-Za-z_][A-Za-z0-9_]*)\}\}/g)) names.add(m[1] as string);
  return {
    ...base,
    size: { width: Math.max(1, right - left), height: Math.max(1, bottom - top) },
    params: [...names].map((name) => ({ name, kind: "tag" as const })),
    widgets: moved,
  };
}
