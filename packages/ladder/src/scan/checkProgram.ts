// The compile check: problems the editor, the monitor and generated programs report
// before a program runs. It changes nothing and never fails.

import { elementsOf } from "../model/logicNode";
import { parseMember, statusMembers, writableMembers } from "../model/members";
import type { LadderElement, LadderProgram } from "../model/program";
import { routinesOf } from "../model/routines";
import { toLogicTree } from "../model/toLogicTree";
import { literalNumber } from "./operands";

/** Compile messages of a program, each once, in the order first found. */
export function checkProgram(program: LadderProgram): string[] {
  const tags = Array.isArray(program.tags) ? program.tags : [];
  const tagNames = new Set(tags.map((t) => t.name));
  const tagByName = new Map(tags.map((t) => [t.name, t]));
  const exists = (text: string): boolean => {
    if (text === "") return true;
    const dot = text.indexOf(".");
    return tagNames.has(dot >= 0 ? text.slice(0, dot) : text);
  };
  const routines = routinesOf(program);
  const routineNames = new Set(routines.map((r) => String(r.name).toLowerCase()));
  const messages: string[] = [];
  const said = new Set<string>();
  const say = (text: string): void => {
    if (said.has(text)) return;
    said.add(text);
    messages.push(text);
  };

  const unwritable = (dest: string): string | undefined => {
    const ref = parseMember(dest);
    if (ref.member !== undefined) {
      if (writableMembers.has(ref.member)) return undefined;
      if (statusMembers.has(ref.member))
        return `"${dest}" is a status bit the controller sets. Drive a normal tag with an OTE instead.`;
      return `"${dest}" is not a member this simulator knows. Use .PRE or .ACC.`;
    }
    const tag = tagByName.get(ref.tag);
    if (tag?.type === "TIMER" || tag?.type === "COUNTER") {
      const kind = tag.type === "TIMER" ? "timer" : "counter";
      return `"${dest}" is a ${kind}. Say which part you mean: "${dest}.PRE" or "${dest}.ACC".`;
    }
    return undefined;
  };

  const checkElement = (label: string, el: LadderElement): void => {
    const tag = el.tag ?? "";
    if (el.type === "JSR") {
      if (tag === "") say(`${label}: a JSR has no routine chosen.`);
      else if (!routineNames.has(tag.toLowerCase())) say(`${label}: JSR calls "${tag}", which is not a routine.`);
    } else if (tag !== "" && !exists(tag)) {
      say(`${label}: "${tag}" is not in the tag table.`);
    }
    const operand = el.operand ?? "";
    if (operand !== "" && literalNumber(operand) === undefined && !exists(operand)) {
      say(`${label}: "${operand}" is neither a number nor a tag.`);
    }
    const dest = el.dest ?? "";
    if (dest !== "") {
      if (!exists(dest)) say(`${label}: destination "${dest}" is not in the tag table.`);
      else {
        const reason = unwritable(dest);
        if (reason !== undefined) say(`${label}: ${reason}`);
      }
    }
  };

  // A loaded, imported or generated table may name two tags alike; the scan reads the last.
  const named = new Map<string, number>();
  for (const t of tags) named.set(t.name, (named.get(t.name) ?? 0) + 1);
  for (const [name, n] of named) {
    if (n > 1)
      say(`The tag table holds ${n} tags named "${name}". The program reads only the last; give each its own name.`);
  }

  const coils = new Map<string, number>();
  for (const routine of routines) {
    const rungs = Array.isArray(routine.rungs) ? routine.rungs : [];
    rungs.forEach((rung, i) => {
      const label = routineNames.size <= 1 ? `Rung ${i + 1}` : `${routine.name} rung ${i + 1}`;
      const outputs = Array.isArray(rung.outputs) ? rung.outputs : [];
      for (const el of elementsOf(toLogicTree(rung))) checkElement(label, el);
      for (const el of outputs) checkElement(label, el);
      if (outputs.length === 0) say(`${label} has no output, it will do nothing.`);
      for (const el of outputs) if (el.type === "OTE") coils.set(el.tag, (coils.get(el.tag) ?? 0) + 1);
    });
  }
  for (const [tag, n] of coils) {
    if (n > 1) say(`"${tag}" is driven by ${n} coils. The last rung wins every scan, this is a duplicate output.`);
  }
  return messages;
}
