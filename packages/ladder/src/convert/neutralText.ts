// Rockwell neutral rung text: the ladder shape kept, branches included, tags as written.

import type { LogicNode } from "../model/logicNode";
import type { LadderElement, LadderProgram, Rung } from "../model/program";
import { routinesOf } from "../model/routines";
import { toLogicTree } from "../model/toLogicTree";
import { type ConversionNote, note } from "./conversionNote";
import { commentText } from "./names";
import type { WrittenText } from "./structuredText";

type InstructionFields = Pick<LadderElement, "type" | "tag" | "preset" | "operand" | "dest">;

function elementText(el: InstructionFields, notes: ConversionNote[] | undefined, where: string): string {
  const tag = el.tag ?? "";
  switch (el.type) {
    case "XIC":
    case "XIO":
    case "OTE":
    case "OTL":
    case "OTU":
    case "ONS":
    case "RES":
      return `${el.type}(${tag})`;
    case "TON":
    case "TOF":
    case "CTU":
    case "CTD":
      return `${el.type}(${tag},${el.preset ?? 0},0)`;
    case "MOV":
      return `MOV(${el.operand ? el.operand : tag},${el.dest ? el.dest : tag})`;
    case "ADD":
    case "SUB":
    case "MUL":
    case "DIV":
      return `${el.type}(${tag},${el.operand ? el.operand : "0"},${el.dest ? el.dest : tag})`;
    case "EQU":
    case "NEQ":
    case "GRT":
    case "LES":
    case "GEQ":
    case "LEQ":
      return `${el.type}(${tag},${el.operand ? el.operand : "0"})`;
    case "JSR":
      return `JSR(${tag},0)`;
    default:
      notes?.push(note("manual", where, `${el.type} has no neutral text form and was omitted.`));
      return "";
  }
}

/**
 * The neutral text of a logic node or of an output element given as an element
 * node. An instruction without a neutral form adds a note to `notes` when given.
 */
export function neutralText(node: LogicNode, notes?: ConversionNote[], where = ""): string {
  switch (node.kind) {
    case "el":
      return elementText(node, notes, where);
    case "series":
      return node.children.map((child) => neutralText(child, notes, where)).join("");
    case "parallel": {
      const legs = node.children.map((child) => neutralText(child, notes, where)).filter((leg) => leg !== "");
      return legs.length === 0 ? "" : `[${legs.join(",")}]`;
    }
    default: {
      const unknown: never = node;
      void unknown;
      return "";
    }
  }
}

function hasBypassLeg(node: LogicNode): boolean {
  if (node.kind === "el") return false;
  if (node.kind === "parallel") {
    const empty = node.children.some((leg) => leg.kind === "series" && leg.children.length === 0);
    const real = node.children.some((leg) => !(leg.kind === "series" && leg.children.length === 0));
    if (empty && real) return true;
  }
  return node.children.some(hasBypassLeg);
}

/** One rung as neutral text: its tree, its outputs, then ";". */
export function neutralRung(rung: Rung, notes?: ConversionNote[], where = ""): string {
  const tree = toLogicTree(rung);
  if (notes && hasBypassLeg(tree)) {
    notes.push(
      note(
        "warning",
        where,
        "A branch here has an empty leg, a wire that bypasses the contacts beside it. Neutral text leaves that leg out, which drops the bypass, so check the rung after import.",
      ),
    );
  }
  const outputs = Array.isArray(rung.outputs) ? rung.outputs : [];
  return `${neutralText(tree, notes, where)}${outputs.map((el) => elementText(el, notes, where)).join("")};`;
}

/** The neutral text of a whole program, one block of rungs per routine. */
export function neutralProgram(program: LadderProgram): WrittenText {
  const notes: ConversionNote[] = [
    note(
      "info",
      program.name,
      "Neutral text keeps the ladder shape, branches included. Tag names come across as written, so create them in the target project first or the import will complain about undefined tags.",
    ),
  ];
  const lines: string[] = [];
  for (const routine of routinesOf(program)) {
    lines.push(`(* Routine: ${commentText(routine.name)} *)`);
    const rungs = Array.isArray(routine.rungs) ? routine.rungs : [];
    rungs.forEach((rung, i) => {
      if (rung.comment) lines.push(`(* ${commentText(rung.comment)} *)`);
      lines.push(neutralRung(rung, notes, `${routine.name}, rung ${i + 1}`));
    });
    lines.push("");
  }
  return { text: lines.join("\n"), notes };
}
