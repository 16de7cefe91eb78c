// Small builders for programs in tests.

import type { LadderElement, LadderProgram, LadderTag, Rung, TagType } from "../../src/model/program";

export const el = (id: string, type: string, tag = "", extra: Partial<LadderElement> = {}): LadderElement => ({
  id,
  type,
  tag,
  ...extra,
});

export const rung = (
  id: string,
  branches: LadderElement[][],
  outputs: LadderElement[],
  extra: Partial<Rung> = {},
): Rung => ({ id, branches, outputs, ...extra });

export const tag = (name: string, type: TagType = "BOOL", extra: Partial<LadderTag> = {}): LadderTag => ({
  name,
  type,
  value: 0,
  ...extra,
});

export const program = (
  tags: readonly LadderTag[],
  rungs: readonly Rung[],
  extra: Partial<LadderProgram> = {},
): LadderProgram => ({
  name: "Test",
  scanMs: 100,
  tags,
  rungs,
  ...extra,
});

/** Freezes a value and everything inside it, so a test fails if anything writes to it. */
export function deepFreeze<T>(value: T): T {
  if (value !== null && typeof value === "object" && !Object.isFrozen(value)) {
    Object.freeze(value);
    for (const child of Object.values(value)) deepFreeze(child);
  }
  return value;
}
