// The simulated controller as the editor drives it: compile reports, the tags a
// run starts from, and the going-online preset of normally-closed pushbuttons.

import {
  type LadderProgram,
  type LadderTag,
  type LogLine,
  type Notice,
  applyPresets,
  checkProgram,
  defaultDevice,
  defaultScanMs,
  resetTags,
  routinesOf,
} from "@kirv/ladder";

export interface CompileReport {
  readonly problems: readonly string[];
  readonly lines: readonly LogLine[];
  readonly notice: Notice;
}

const warnings = (n: number) => `${n} warning${n === 1 ? "" : "s"}`;

/** The compile check of a program with its log lines and notice. */
export function compileReport(program: LadderProgram): CompileReport {
  const problems = checkProgram(program);
  if (problems.length === 0) {
    const text = "Compiled, no problems found.";
    return { problems, lines: [{ level: "success", source: "compile", text }], notice: { tone: "ok", text } };
  }
  const lines: LogLine[] = problems.map((text) => ({ level: "warning", source: "compile", text }));
  lines.push({ level: "info", source: "compile", text: `Compiled with ${warnings(problems.length)}.` });
  return {
    problems,
    lines,
    notice: { tone: "warn", text: `Compiled with ${warnings(problems.length)}, see Messages.` },
  };
}

/** The tags a reset controller holds: runtime state cleared, presets from the program. */
export function resetLiveTags(program: LadderProgram): LadderTag[] {
  return applyPresets(program, resetTags(program.tags));
}

/** What a run depends on: the scan rate, the tag definitions and every routine's rungs. */
function runForm(program: LadderProgram): string {
  const routines = routinesOf(program).map((r) => [r.name, r.rungs]);
  return JSON.stringify([program.scanMs || defaultScanMs, resetTags(program.tags), routines]);
}

/** Whether the controller holds the program on screen, as going online checks it. */
export function holdsProgram(held: LadderProgram, shown: LadderProgram): boolean {
  return held === shown || runForm(held) === runForm(shown);
}

/** Going online closes every normally-closed pushbutton. */
export function onlineTags(tags: readonly LadderTag[]): LadderTag[] {
  return tags.map((tag) => ((tag.device ?? defaultDevice(tag)) === "PUSHBUTTON_NC" ? { ...tag, value: 1 } : tag));
}
