// One tick of the run loop and the inputs the loop reads: a tick scans with the
// time since the last one (at most a second), and a button pressed and released
// before the next scan stays pressed for that scan, so no press is lost.

import {
  type IdFlags,
  type LadderProgram,
  type LadderTag,
  type ScanResult,
  defaultDevice,
  runScan,
} from "@kirv/ladder";

/** Longest time one scan may advance timers by. */
export const maxScanStepMs = 1000;

/** Inputs pressed since the last scan, and the released values waiting for it. */
export interface HeldInputs {
  readonly unscanned: ReadonlySet<string>;
  readonly releases: ReadonlyMap<string, number>;
}

export const noHeldInputs: HeldInputs = { unscanned: new Set(), releases: new Map() };

export function scanStep(now: number, last: number): number {
  return Math.min(maxScanStepMs, Math.max(0, now - last));
}

function withValue(tags: readonly LadderTag[], name: string, value: number): LadderTag[] {
  return tags.map((tag) => (tag.name === name && tag.value !== value ? { ...tag, value } : tag));
}

/** The value a held input reads: a normally-closed pushbutton opens while pressed. */
export function heldValue(tag: LadderTag | undefined, pressed: boolean): number {
  const nc = tag !== undefined && (tag.device ?? defaultDevice(tag)) === "PUSHBUTTON_NC";
  return pressed === !nc ? 1 : 0;
}

/** Presses or releases an input; a release before the next scan waits for that scan. */
export function holdInput(
  tags: readonly LadderTag[],
  held: HeldInputs,
  name: string,
  pressed: boolean,
): { tags: LadderTag[]; held: HeldInputs } {
  const value = heldValue(
    tags.find((t) => t.name === name),
    pressed,
  );
  const releases = new Map(held.releases);
  if (pressed) {
    releases.delete(name);
    return { tags: withValue(tags, name, value), held: { unscanned: new Set(held.unscanned).add(name), releases } };
  }
  if (held.unscanned.has(name)) {
    releases.set(name, value);
    return { tags: [...tags], held: { unscanned: held.unscanned, releases } };
  }
  return { tags: withValue(tags, name, value), held: { unscanned: held.unscanned, releases } };
}

/** Toggles an input: 1 when it was 0 or absent, else 0. */
export function toggleInput(tags: readonly LadderTag[], name: string): LadderTag[] {
  return tags.map((tag) => (tag.name === name ? { ...tag, value: tag.value ? 0 : 1 } : tag));
}

export interface Tick {
  readonly result: ScanResult;
  /** The scan's tags with the releases that waited for it applied. */
  readonly tags: readonly LadderTag[];
  readonly held: HeldInputs;
}

/** One scan of the loop, then the releases that waited for it. */
export function runTick(
  program: LadderProgram,
  tags: readonly LadderTag[],
  edges: IdFlags,
  held: HeldInputs,
  dt: number,
): Tick {
  const result = runScan(program, tags, edges, dt);
  let next: readonly LadderTag[] = result.tags;
  for (const [name, value] of held.releases) next = withValue(next, name, value);
  return { result, tags: next, held: noHeldInputs };
}
