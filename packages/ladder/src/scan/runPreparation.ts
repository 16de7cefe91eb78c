// Preparing tags for a run: clear the runtime state, then take presets from the program.

import { elementsOf } from "../model/logicNode";
import type { LadderProgram, LadderTag } from "../model/program";
import { routinesOf } from "../model/routines";
import { toLogicTree } from "../model/toLogicTree";

/** Copies of the tags with runtime state cleared; inputs keep their value, presets stay. */
export function resetTags(tags: readonly LadderTag[]): LadderTag[] {
  return tags.map((tag) => ({
    ...tag,
    value: tag.isInput ? tag.value : 0,
    acc: 0,
    dn: false,
    tt: false,
    en: false,
    lastRung: false,
  }));
}

/**
 * The tags with each TIMER and COUNTER given the preset of the first element in
 * the program (condition side first, then outputs) that has one and names it.
 */
export function applyPresets(program: LadderProgram, tags: readonly LadderTag[]): LadderTag[] {
  const presets = new Map<string, number>();
  for (const routine of routinesOf(program)) {
    for (const rung of Array.isArray(routine.rungs) ? routine.rungs : []) {
      const outputs = Array.isArray(rung.outputs) ? rung.outputs : [];
      for (const el of [...elementsOf(toLogicTree(rung)), ...outputs]) {
        if (typeof el.preset === "number" && !presets.has(el.tag)) presets.set(el.tag, el.preset);
      }
    }
  }
  return tags.map((tag) => {
    if (tag.type !== "TIMER" && tag.type !== "COUNTER") return tag;
    const preset = presets.get(tag.name);
    return preset === undefined ? tag : { ...tag, preset };
  });
}
