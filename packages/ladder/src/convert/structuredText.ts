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

interface Instance {
  type: string;
  /** The tag the instance was made for, so a different tag of the same identifier can be told apart. */
  readonly source: string;
}

/** An operand written as an identifier, remembered to check it is declared. */
interface Reference {
  readonly text: string;
  readonly where: string;
}

function presetTime(preset: number | undefined): string {
  const ms = preset ?? 0;
  return ms % 1000 === 0 ? `T#${ms / 1000}s` : `T#${ms}ms`;
}

function tagDeclaration(tag: LadderTag): string {
  const type = tag.type === "BOOL" ? "BOOL" : tag.type === "INT" ? "INT" : String(tag.type);
  let line = `  ${stIdentifier(tag.name)} : ${type}${type === "BOOL" ? "" : " := 0"};`;
  if (tag.address) line += ` (* ${commentText(tag.address)} *)`;
  if (tag.comment) line += ` (* ${commentText(tag.comment)} *)`;
  return line;
}

/** Writes one routine's PROGRAM block into `lines`. */
function writeRoutine(
  program: LadderProgram,
  routine: LadderRoutine,
  tags: readonly LadderTag[],
  lines: string[],
  notes: ConversionNote[],
): void {
  const instances = new Map<string, Instance>();
  const references: Reference[] = [];
  const body: string[] = [];

  const declareInstance = (name: string, type: string, source: string): void => {
    const known = instances.get(name);
    if (known) known.type = type;
    else instances.set(name, { type, source });
  };

  const rungs = Array.isArray(routine.rungs) ? routine.rungs : [];
  rungs.forEach((rung, i) => {
    const n = i + 1;
    const where = `${routine.name}, rung ${n}`;
    const preamble: string[] = [];
    const ref = (text: string): string => {
      references.push({ text, where });
      return stIdentifier(text);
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
          const instance = `${stIdentifier(tag)}_ons`;
          declareInstance(instance, "R_TRIG", tag);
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

    const ifBlock = (cond: string, statement: string): string[] => [
      `  IF ${cond} THEN`,
      `    ${statement}`,
      "  END_IF;",
    ];

    const outputLines = (el: LadderElement, cond: string): string[] => {
      const tag = el.tag ?? "";
      const dest = el.dest ? el.dest : tag;
      switch (el.type) {
        case "OTE":
          return [`  ${ref(tag)} := ${cond};`];
        case "OTL":
          return ifBlock(cond, `${ref(tag)} := TRUE;`);
        case "OTU":
          return ifBlock(cond, `${ref(tag)} := FALSE;`);
        case "TON":
        case "TOF":
          declareInstance(stIdentifier(tag), el.type, tag);
          return [`  ${stIdentifier(tag)}(IN := ${cond}, PT := ${presetTime(el.preset)});`];
        case "CTU":
        case "CTD":
          declareInstance(stIdentifier(tag), el.type, tag);
          return [`  ${stIdentifier(tag)}(${el.type === "CTU" ? "CU" : "CD"} := ${cond}, PV := ${el.preset ?? 0});`];
        case "RES":
          notes.push(
            note(
              "warning",
              where,
              `RES on ${tag} was written as ${stIdentifier(tag)}(RESET := TRUE), an input IEC timers and counters do not have: counters reset through R, and TON and TOF have no reset. Rewrite this reset for the target.`,
            ),
          );
          return ifBlock(cond, `${stIdentifier(tag)}(RESET := TRUE);`);
        case "MOV":
          return ifBlock(cond, `${ref(dest)} := ${value(el.operand ? el.operand : tag)};`);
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
          return ifBlock(cond, `${ref(dest)} := ${ref(tag)} ${mathOperators[el.type]} ${value(el.operand)};`);
        }
        case "JSR":
          notes.push(
            note(
              "warning",
              where,
              `JSR ${tag} was written as the call ${stIdentifier(tag)}(), but an IEC program cannot call another program. Make ${tag} a function block, or move its rungs into this program.`,
            ),
          );
          return ifBlock(cond, `${stIdentifier(tag)}();`);
        default:
          notes.push(
            note("manual", where, `${el.type} on ${tag} has no automatic equivalent and was left as a comment.`),
          );
          return [`  (* ${commentText(`${el.type} ${tag}`)} needs review *)`];
      }
    };

    if (rung.comment) body.push(`  (* ${commentText(rung.comment)} *)`);
    const cond = condition(toLogicTree(rung));
    for (const line of preamble) body.push(`  ${line}`);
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
      body.push(...outputLines(el, cond));
    }
    body.push("");
  });

  const plainTags = tags.filter((tag) => !instances.has(stIdentifier(tag.name)));
  lines.push(`PROGRAM ${stIdentifier(routine.name)}`, "VAR");
  for (const tag of plainTags) lines.push(tagDeclaration(tag));
  if (instances.size > 0) {
    lines.push("  (* Instances created by the conversion *)");
    for (const [name, instance] of instances) lines.push(`  ${name} : ${instance.type};`);
  }
  lines.push("END_VAR", "", ...body, "END_PROGRAM", "");

  warnUndeclared(references, tags, instances, notes);
  warnNonIecDeclarations(program, routine, plainTags, notes);
  warnShadowedTags(program, tags, instances, notes);
}

/** Operands written as identifiers that no declaration of the block provides. */
function warnUndeclared(
  references: readonly Reference[],
  tags: readonly LadderTag[],
  instances: ReadonlyMap<string, Instance>,
  notes: ConversionNote[],
): void {
  const declared = new Set<string>([...tags.map((tag) => stIdentifier(tag.name)), ...instances.keys()]);
  const warned = new Set<string>();
  for (const { text, where } of references) {
    const id = stIdentifier(text);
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

/** TIMER and COUNTER tags that a block declares under their own, non-IEC type names. */
function warnNonIecDeclarations(
  program: LadderProgram,
  routine: LadderRoutine,
  plainTags: readonly LadderTag[],
  notes: ConversionNote[],
): void {
  for (const tag of plainTags) {
    if (tag.type !== "TIMER" && tag.type !== "COUNTER") continue;
    notes.push(
      note(
        "warning",
        program.name,
        `In ${routine.name}, ${tag.name} is declared as ${tag.type}, which is not an IEC type, because no rung of that routine runs it as a timer or counter. Remove the line or give it a type the target knows.`,
      ),
    );
  }
}

/** Tags left undeclared because an instance made for something else took their identifier. */
function warnShadowedTags(
  program: LadderProgram,
  tags: readonly LadderTag[],
  instances: ReadonlyMap<string, Instance>,
  notes: ConversionNote[],
): void {
  for (const tag of tags) {
    const id = stIdentifier(tag.name);
    const instance = instances.get(id);
    if (instance === undefined || instance.source === tag.name) continue;
    const message = `The tag ${tag.name} has the identifier ${id}, which the conversion also gives an ${instance.type} instance, so the tag is not declared on its own. Rename it.`;
    if (!notes.some((n) => n.message === message)) notes.push(note("warning", program.name, message));
  }
}

/** Tags whose different names come out as one identifier, so their declarations clash. */
function warnIdentifierClashes(program: LadderProgram, tags: readonly LadderTag[], notes: ConversionNote[]): void {
  const byId = new Map<string, string[]>();
  for (const tag of tags) {
    const id = stIdentifier(tag.name);
    const names = byId.get(id) ?? [];
    if (!names.includes(tag.name)) names.push(tag.name);
    byId.set(id, names);
  }
  for (const [id, names] of byId) {
    if (names.length < 2) continue;
    notes.push(
      note(
        "warning",
        program.name,
        `The tags ${names.join(", ")} all become the identifier ${id}, so their declarations clash. Rename all but one.`,
      ),
    );
  }
}

/** The Structured Text of a program, with the notes of the conversion. */
export function structuredText(program: LadderProgram, target: StructuredTextTarget): WrittenText {
  const tags: readonly LadderTag[] = Array.isArray(program.tags) ? program.tags : [];
  const lines: string[] = [...headers[target]];
  const notes: ConversionNote[] = [
    note(
      "info",
      program.name,
      "Ladder geometry does not survive this conversion. The logic is preserved exactly; the physical order of contacts and the branch drawing are not, because Structured Text has no way to express them.",
    ),
  ];
  warnIdentifierClashes(program, tags, notes);
  for (const routine of routinesOf(program)) writeRoutine(program, routine, tags, lines, notes);
  return { text: lines.join("\n"), notes };
}
