// A model's reply object turned into a program, with the compile and seal-in problems.

import { checkProgramShape } from "../files/programShape";
import { isInstructionType } from "../model/instructions";
import type { LadderElement, LadderProgram, Rung } from "../model/program";
import { checkProgram } from "../scan/checkProgram";
import { type ReplyElement, readLadderReply } from "./replySchema";

export const ladderReplyMessage =
  "That came back in a shape the editor could not load. Try describing it differently, or pick a stronger model.";

export class LadderReplyError extends Error {
  override readonly name = "LadderReplyError";
  readonly issues: readonly string[];

  constructor(issues: readonly string[]) {
    super(ladderReplyMessage);
    this.issues = issues.slice(0, 8);
  }
}

export interface GenerationResult {
  readonly program: LadderProgram;
  readonly problems: readonly string[];
  readonly notes: string;
}

/** Warnings for seal-in legs shorter than the legs beside them. */
export function sealInProblems(rungs: readonly Rung[]): string[] {
  const problems: string[] = [];
  for (const rung of rungs) {
    if (rung.branches.length < 2) continue;
    for (const coil of rung.outputs.filter((o) => o.type === "OTE")) {
      const seal = rung.branches.findIndex((leg) => leg.some((el) => el.tag === coil.tag));
      if (seal < 0) continue;
      const others = rung.branches.filter((_, i) => i !== seal).map((leg) => leg.length);
      if ((rung.branches[seal]?.length ?? 0) < Math.min(...others)) {
        problems.push(
          `The seal-in branch on "${coil.tag}" has fewer conditions than the branch beside it, so once it latches the stop conditions cannot break it. Check that branch before running this.`,
        );
      }
    }
  }
  return problems;
}

export function parseLadderReply(
  value: unknown,
  current: LadderProgram,
  now: () => number = Date.now,
): GenerationResult {
  const read = readLadderReply(value);
  if ("issues" in read) throw new LadderReplyError(read.issues);
  const { reply } = read;
  const stamp = now().toString(36);
  let counter = 0;
  const id = (prefix: string): string => `${prefix}${stamp}${counter++}`;
  const elements = (list: readonly ReplyElement[], prefix: string): LadderElement[] =>
    list.filter((el) => isInstructionType(el.type)).map((el) => ({ ...el, id: id(prefix) }));
  const rungs: Rung[] = reply.rungs.map((rung) => {
    const rungId = id("r");
    const branches = rung.branches.map((leg) => elements(leg, "e"));
    const outputs = elements(rung.outputs, "o");
    return rung.comment ? { id: rungId, comment: rung.comment, branches, outputs } : { id: rungId, branches, outputs };
  });
  const program: LadderProgram = {
    name: reply.name || current.name || "Generated",
    scanMs: current.scanMs ?? 100,
    tags: reply.tags,
    rungs,
  };
  // The reply is data: it passes the same shape check as any imported program.
  const shape = checkProgramShape(program);
  if (shape !== undefined) throw new LadderReplyError([`reply: ${shape}`]);
  return { program, problems: [...checkProgram(program), ...sealInProblems(rungs)], notes: reply.notes ?? "" };
}
