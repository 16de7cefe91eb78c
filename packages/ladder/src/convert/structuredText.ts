// The Structured Text writer, shared by the ST and SCL targets (they differ only in
// their header). One PROGRAM block per routine; every block declares all tags.
// Besides the notes on what did not carry over, it warns where the text it is
// bound to write would not compile in an IEC toolchain, so such output is never
// shown as clean.

import { type ElementNode, type LogicNode } from "../model/logicNode";
import { parseMember } from "../model/members";
import { conditionTypes } from "../model/instructions";
import type { LadderElement, LadderProgram, LadderRoutine, LadderTag } from "../model/program";
import { routinesOf } from "../model/routines";
import { toLogicTree } from "../model/toLogicTree";
import { type ConversionNote, note } from "./conversionNote";
import { commentText, isDecimal, stIdentifier, stValue } from "./names";
import { type StNames, stNames } from "./stNames";

export type StructuredTextTarget = "st" | "scl";

export interface WrittenText {
  readonly text: string;
  readonly notes: readonly ConversionNote[];
}

const headers: Readonly<Record<StructuredTextTarget, readonly string[]>> = {
  st: ["(* Converted from KIRV ladder by KIRV Convert.", "   IEC 61131-3 Structured Text. *)", ""],
  scl: [
    "// Converted from KIRV ladder by KIRV Convert.",
    "// Siemens SCL. Timer and counter calls follow the S7 IEC library.",
    "",
  ],
};

const compareOperators: Readonly<Record<string, string>> = {
  EQU: "=",
  NEQ: "<>",
  GRT: ">",
  LES: "<",
  GEQ: ">=",
  LEQ: "<=",
};

const mathOperators: Readonly<Record<string, string>> = { ADD: "+", SUB: "-", MUL: "*", DIV: "/" };

/** An operand written as an identifier, remembered to check it is declared. */
interface Reference {
  readonly text: string;
  readonly id: string;
  readonly where: string;
}

const timerTypes: ReadonlySet<string> = new Set(["TON", "TOF"]);
const instanceTypes: ReadonlySet<string> = new Set(["TON", "TOF", "CTU", "CTD"]);

function presetTime(preset: number | undefined): string {
  const ms = preset ?? 0;
  return ms % 1000 === 0 ? `T#${ms / 1000}s` : `T#${ms}ms`;
}

/** Tag name to the block type that runs it (TON, TOF, CTU, CTD) in the given routines; the last use decides. */
function instanceUses(routines: readonly LadderRoutine[]): Map<string, string> {
  const uses = new Map<string, string>();
  for (const routine of routines) {
    for (const rung of Array.isArray(routine.rungs) ? routine.rungs : []) {
      for (const el of Array.isArray(rung?.outputs) ? rung.outputs : []) {
        if (el && instanceTypes.has(el.type)) uses.set(el.tag ?? "", el.type);
      }
    }
  }
  return uses;
}

/**
 * A ladder member of a timer or counter as the matching member of its IEC block: done is Q,
 * the preset PT or PV, the accumulator ET or CV, enabled the block's input, timing an expression.
 */
function instanceMember(type: string, id: string, member: string): string | undefined {
  const timer = timerTypes.has(type);
  switch (member) {
    case "DN":
      return `${id}.Q`;
    case "PRE":
      return `${id}.${timer ? "PT" : "PV"}`;
    case "ACC":
      return `${id}.${timer ? "ET" : "CV"}`;
    case "EN":
      return timer ? `${id}.IN` : undefined;
    case "TT":
      if (!timer) return undefined;
      return type === "TON" ? `(${id}.IN AND NOT ${id}.Q)` : `(NOT ${id}.IN AND ${id}.Q)`;
    case "CU":
      return type === "CTU" ? `${id}.CU` : undefined;
    case "CD":
      return type === "CTD" ? `${id}.CD` : undefined;
    default:
      return undefined;
  }
}

/** Writes one routine's PROGRAM block into `lines`. */
function writeRoutine(
  program: LadderProgram,
  routine: LadderRoutine,
  tags: readonly LadderTag[],
  names: StNames,
  programUses: ReadonlyMap<string, string>,
  lines: string[],
  notes: ConversionNote[],
): void {
  const idOf = (name: string): string => names.tag(name) ?? names.made(`tag:${name}`, stIdentifier(name));
  const uses = instanceUses([routine]);
  /** The block type a tag is in this routine: the one that runs it here, else its timer or counter kind. */
  const blockOf = (name: string): string | undefined => {
    const used = uses.get(name);
    if (used !== undefined) return used;
    const type = tags.find((tag) => tag.name === name)?.type;
    if (type === "TIMER") return timerTypes.has(programUses.get(name) ?? "") ? programUses.get(name) : "TON";
    if (type === "COUNTER") return programUses.get(name)?.startsWith("CT") ? programUses.get(name) : "CTU";
    return undefined;
  };

  const instances = new Map<string, string>();
  const references: Reference[] = [];
  const body: string[] = [];
  let statements = 0;

  const declareInstance = (id: string, type: string): void => {
    if (!instances.has(id)) instances.set(id, type);
  };

  const rungs = Array.isArray(routine.rungs) ? routine.rungs : [];
  rungs.forEach((rung, i) => {
    const n = i + 1;
    const where = `${routine.name}, rung ${n}`;
    const preamble: string[] = [];
    const ref = (text: string, written = false): string => {
      const { tag, member } = parseMember(text);
      const block = member !== undefined && names.tag(text) === undefined ? blockOf(tag) : undefined;
      const mapped = block !== undefined && member !== undefined ? instanceMember(block, idOf(tag), member) : undefined;
      if (mapped !== undefined && !(written && member === "TT")) {
        if (timerTypes.has(block ?? "") && (member === "PRE" || member === "ACC")) {
          notes.push(
            note(
              "warning",
              where,
              `${text} was written as ${mapped}, which is a TIME in IEC where ladder counts milliseconds. Check what it is compared with or given.`,
            ),
          );
        }
        if (written && member !== "PRE") {
          notes.push(
            note(
              "warning",
              where,
              `${text} was written as ${mapped}, an output of the ${block} block, which IEC does not let a program write. Rewrite this by hand.`,
            ),
          );
        }
        return mapped;
      }
      const id = idOf(text);
      references.push({ text, id, where });
      return id;
    };
    const value = (text: string | undefined): string => {
      if (text === undefined || text === "" || isDecimal(text)) return stValue(text);
      return ref(text);
    };

    const condition = (node: LogicNode): string => {
      switch (node.kind) {
        case "series":
        case "parallel": {
          const parts = node.children.map(condition).filter((part) => part !== "");
          if (parts.length === 0) return node.kind === "series" ? "TRUE" : "FALSE";
          if (parts.length === 1) return parts[0] as string;
          return `(${parts.join(node.kind === "series" ? " AND " : " OR ")})`;
        }
        case "el":
          return elementCondition(node);
        default: {
          const unknown: never = node;
          void unknown;
          return "TRUE";
        }
      }
    };

    const elementCondition = (el: ElementNode): string => {
      const tag = el.tag ?? "";
      switch (el.type) {
        case "XIC":
          return ref(tag);
        case "XIO":
          return `NOT ${ref(tag)}`;
        case "ONS": {
          const instance = names.made(`ons:${tag}`, `${idOf(tag)}_ons`);
          declareInstance(instance, "R_TRIG");
          preamble.push(`${instance}(CLK := ${ref(tag)});`);
          notes.push(
            note(
              "info",
              where,
              `One shot on ${tag} became an R_TRIG instance named ${instance}. Check the instance is declared once and not shared between rungs.`,
            ),
          );
          return `${instance}.Q`;
        }
        default: {
          const op = compareOperators[el.type];
          if (op !== undefined) return `(${ref(tag)} ${op} ${value(el.operand)})`;
          notes.push(
            note(
              "manual",
              where,
              `${el.type} on ${tag} appeared on the condition side, where it is not a condition. Left as a comment and needs rewriting by hand.`,
            ),
          );
          return `(* ${commentText(`${el.type} ${tag}`)} needs review *) TRUE`;
        }
      }
    };

    const ifBlock = (cond: string, ...inner: string[]): string[] => [
      `  IF ${cond} THEN`,
      ...inner.map((line) => `    ${line}`),
      "  END_IF;",
    ];
    const byHand = (el: LadderElement, tag: string): string[] => [
      `  (* ${commentText(`${el.type} ${tag}`)} needs review *)`,
    ];

    const resetLines = (el: LadderElement, tag: string, cond: string): string[] => {
      const block = blockOf(tag);
      const id = idOf(tag);
      if (block === "CTU") {
        notes.push(
          note(
            "warning",
            where,
            `RES on ${tag} became a call of ${id} with R set and then cleared. Check the reset does what the ladder did on the target.`,
          ),
        );
        return ifBlock(cond, `${id}(R := TRUE);`, `${id}(R := FALSE);`);
      }
      if (block === "TON") {
        notes.push(
          note(
            "warning",
            where,
            `RES on ${tag} became a call of ${id} with IN cleared, which restarts the timer. Check the reset does what the ladder did on the target.`,
          ),
        );
        return ifBlock(cond, `${id}(IN := FALSE);`);
      }
      notes.push(
        note(
          "manual",
          where,
          block === undefined
            ? `RES on ${tag} resets something that is not a timer or counter, and was left as a comment.`
            : `RES on ${tag} has no IEC equivalent for a ${block}, and was left as a comment.`,
        ),
      );
      return byHand(el, tag);
    };

    const outputLines = (el: LadderElement, cond: string): string[] => {
      const tag = el.tag ?? "";
      const dest = el.dest ? el.dest : tag;
      switch (el.type) {
        case "OTE":
          return [`  ${ref(tag, true)} := ${cond};`];
        case "OTL":
          return ifBlock(cond, `${ref(tag, true)} := TRUE;`);
        case "OTU":
          return ifBlock(cond, `${ref(tag, true)} := FALSE;`);
        case "TON":
        case "TOF":
          declareInstance(idOf(tag), uses.get(tag) ?? el.type);
          return [`  ${idOf(tag)}(IN := ${cond}, PT := ${presetTime(el.preset)});`];
        case "CTU":
        case "CTD":
          declareInstance(idOf(tag), uses.get(tag) ?? el.type);
          return [`  ${idOf(tag)}(${el.type === "CTU" ? "CU" : "CD"} := ${cond}, PV := ${el.preset ?? 0});`];
        case "RES":
          return resetLines(el, tag, cond);
        case "MOV":
          return ifBlock(cond, `${ref(dest, true)} := ${value(el.operand ? el.operand : tag)};`);
        case "ADD":
        case "SUB":
        case "MUL":
        case "DIV": {
          if (el.type === "DIV") {
            notes.push(
              note(
                "warning",
                where,
                `Division into ${dest} has no divide by zero guard. Ladder DIV faults the controller; ST will too unless you add a check.`,
              ),
            );
          }
          const target = ref(dest, true);
          return ifBlock(cond, `${target} := ${ref(tag)} ${mathOperators[el.type]} ${value(el.operand)};`);
        }
        case "JSR":
          notes.push(
            note(
              "warning",
              where,
              `JSR ${tag} was written as the call ${names.routine(tag)}(), but an IEC program cannot call another program. Make ${tag} a function block, or move its rungs into this program.`,
            ),
          );
          return ifBlock(cond, `${names.routine(tag)}();`);
        default:
          notes.push(
            note("manual", where, `${el.type} on ${tag} has no automatic equivalent and was left as a comment.`),
          );
          return byHand(el, tag);
      }
    };

    if (rung.comment) body.push(`  (* ${commentText(rung.comment)} *)`);
    const cond = condition(toLogicTree(rung));
    for (const line of preamble) body.push(`  ${line}`);
    statements += preamble.length;
    const outputs = Array.isArray(rung.outputs) ? rung.outputs : [];
    if (outputs.length === 0) {
      body.push(`  (* rung ${n} has no output. Condition was: ${commentText(cond)} *)`);
      notes.push(note("warning", where, "Rung has no output instruction. Its condition was kept as a comment."));
    }
    for (const el of outputs) {
      if (conditionTypes.has(el.type)) {
        notes.push(
          note("manual", where, `${el.type} is a condition instruction but sits on the output side. Review this rung.`),
        );
      }
      const written = outputLines(el, cond);
      if (written.some((line) => !line.trimStart().startsWith("(*"))) statements++;
      body.push(...written);
    }
    body.push("");
  });
  // A block without a single statement is refused; the empty statement keeps it valid.
  if (statements === 0) body.push("  ;", "");

  const declared = new Set<string>();
  const tagLines: string[] = [];
  for (const tag of tags) {
    const id = idOf(tag.name);
    if (instances.has(id) || declared.has(id)) continue;
    declared.add(id);
    let type = tag.type === "BOOL" ? "BOOL" : tag.type === "INT" ? "INT" : String(tag.type);
    if (tag.type === "TIMER" || tag.type === "COUNTER") {
      type = blockOf(tag.name) ?? type;
      notes.push(
        note(
          "warning",
          program.name,
          `In ${routine.name}, ${tag.name} is declared as a ${type} of its own, because no rung of that routine runs it. If another routine runs it, share one instance (VAR_GLOBAL) by hand.`,
        ),
      );
    }
    let line = `  ${id} : ${type}${type === "BOOL" || instanceTypes.has(type) ? "" : " := 0"};`;
    if (tag.address) line += ` (* ${commentText(tag.address)} *)`;
    if (tag.comment) line += ` (* ${commentText(tag.comment)} *)`;
    tagLines.push(line);
  }
  lines.push(`PROGRAM ${names.routine(routine.name)}`, "VAR", ...tagLines);
  if (instances.size > 0) {
    lines.push("  (* Instances created by the conversion *)");
    for (const [name, type] of instances) lines.push(`  ${name} : ${type};`);
  }
  lines.push("END_VAR", "", ...body, "END_PROGRAM", "");

  warnUndeclared(references, new Set([...declared, ...instances.keys()]), notes);
}

/** Operands written as identifiers that no declaration of the block provides. */
function warnUndeclared(
  references: readonly Reference[],
  declared: ReadonlySet<string>,
  notes: ConversionNote[],
): void {
  const warned = new Set<string>();
  for (const { text, id, where } of references) {
    const key = `${where}\u0000${text}`;
    if (declared.has(id) || warned.has(key)) continue;
    warned.add(key);
    const member = parseMember(text).member !== undefined;
    notes.push(
      note(
        "warning",
        where,
        member
          ? `"${text}" was written as ${id}, which is not declared, so an IEC compiler will refuse it. Rewrite the member against the instance: a timer's or counter's done bit is .Q, its accumulated value .ET or .CV.`
          : `"${text}" was written as ${id}, which is not declared, so an IEC compiler will refuse it.`,
      ),
    );
  }
}

/** Tags that could not keep their plain identifier. */
function noteRenamedTags(program: LadderProgram, names: StNames, notes: ConversionNote[]): void {
  for (const { name, plain, id } of names.renamed) {
    notes.push(
      note(
        "warning",
        program.name,
        `The tag ${name} is written ${id}, because ${plain} is already a keyword, a program or another tag of the Structured Text. Use that name on the target.`,
      ),
    );
  }
}

/**
 * The Structured Text of a program, with the notes of the conversion; with `only`, just that
 * routine's block, named as in the whole program.
 */
export function structuredText(
  program: LadderProgram,
  target: StructuredTextTarget,
  only?: LadderRoutine,
): WrittenText {
  const tags: readonly LadderTag[] = Array.isArray(program.tags) ? program.tags : [];
  const lines: string[] = [...headers[target]];
  const notes: ConversionNote[] = [
    note(
      "info",
      program.name,
      "Ladder geometry does not survive this conversion. The logic is preserved exactly; the physical order of contacts and the branch drawing are not, because Structured Text has no way to express them.",
    ),
  ];
  const names = stNames(program);
  const routines = routinesOf(program);
  const programUses = instanceUses(routines);
  noteRenamedTags(program, names, notes);
  for (const routine of only ? [only] : routines)
    writeRoutine(program, routine, tags, names, programUses, lines, notes);
  return { text: lines.join("\n"), notes };
}
