// What the monitor's assistant reads: the program, the run state, every tag's value and the rungs as text.
import { type LadderProgram, type LadderRoutine, type LadderTag, neutralRung } from "@kirv/ladder";

export interface MonitorSnapshot {
  program: LadderProgram;
  routine: LadderRoutine;
  tags: readonly LadderTag[];
  running: boolean;
  scans: number;
  /** Observed time per scan, else the scan time. */
  ms: number;
}

function tagLine(tag: LadderTag): string {
  const extras = [
    tag.type,
    ...(tag.device ? [tag.device] : []),
    ...(tag.isInput ? ["input"] : []),
    ...(tag.isOutput ? ["output"] : []),
    ...(tag.comment ? [`"${tag.comment}"`] : []),
  ];
  return `  ${tag.name} = ${tag.value}  (${extras.join(", ")})`;
}

export function monitorContext(s: MonitorSnapshot): string {
  return [
    `Program: ${s.program.name || "Untitled"}, routine ${s.routine.name}`,
    s.running ? `State: running, ${s.scans} scans, about ${s.ms} ms per scan` : "State: stopped",
    "",
    "Tag values right now:",
    ...s.tags.map(tagLine),
    "",
    "Rungs, as neutral text:",
    ...s.routine.rungs.map(
      (rung, i) => `  ${i + 1}: ${rung.comment ? `(* ${rung.comment} *) ` : ""}${neutralRung(rung)}`,
    ),
  ].join("\n");
}

export function monitorReadDetail(s: MonitorSnapshot): string {
  const rungs = s.routine.rungs.length;
  const on = s.tags.filter((t) => t.value !== 0).length;
  return `${rungs} rung${rungs === 1 ? "" : "s"}, ${s.tags.length} tags, ${on} currently on, ${s.running ? `running at ${s.ms} ms` : "stopped"}`;
}
