// The ladder program document: plain JSON data, stored whole as the `doc` of a
// ladder record and run, drawn and converted by every ladder tool. Readers ignore
// keys they do not know; writers spread the loaded object so such keys survive.

import type { LogicNode } from "./logicNode";

/** The four tag types of the simulated controller. */
export type TagType = "BOOL" | "INT" | "TIMER" | "COUNTER";

/** Field devices a tag can stand for on the simulator's front plate. */
export type FieldDevice = "PUSHBUTTON_NO" | "PUSHBUTTON_NC" | "SELECTOR" | "SENSOR" | "LAMP" | "MOTOR" | "VALUE";

/** One entry of the tag table. TIMER and COUNTER keep their state in `acc`, `preset` and the status bits. */
export interface LadderTag {
  readonly name: string;
  readonly type: TagType;
  readonly value: number;
  readonly address?: string;
  readonly isInput?: boolean;
  readonly isOutput?: boolean;
  readonly device?: FieldDevice;
  readonly preset?: number;
  readonly acc?: number;
  readonly comment?: string;
  readonly dn?: boolean;
  readonly tt?: boolean;
  readonly en?: boolean;
  readonly lastRung?: false;
}

/**
 * One instruction. `tag` is the bit, the first value, the timer or counter, or a
 * JSR's routine name; `operand` the second value; `dest` the destination of MOV
 * and the maths instructions.
 */
export interface LadderElement {
  readonly id: string;
  readonly type: string;
  readonly tag: string;
  readonly preset?: number;
  readonly operand?: string;
  readonly dest?: string;
}

/**
 * One rung. The condition side is `logic` when present, else `branches`: parallel
 * legs, each a series read left to right. Every output receives the rung's power.
 */
export interface Rung {
  readonly id: string;
  readonly comment?: string;
  readonly branches: readonly (readonly LadderElement[])[];
  readonly logic?: LogicNode;
  readonly outputs: readonly LadderElement[];
}

/** A named list of rungs; a JSR finds its routine by name, compared case-insensitively. */
export interface LadderRoutine {
  readonly id: string;
  readonly name: string;
  readonly rungs: readonly Rung[];
}

/**
 * The program. With `routines`, the first is the entry routine and `rungs` is a
 * copy of its rungs; without, `rungs` is the one routine.
 */
export interface LadderProgram {
  readonly name: string;
  readonly scanMs?: number;
  readonly tags: readonly LadderTag[];
  readonly rungs: readonly Rung[];
  readonly routines?: readonly LadderRoutine[];
}

/** Scan time of the simulated controller when a program gives none. */
export const defaultScanMs = 100;

/** Scan times the editor offers, in milliseconds. */
export const scanMsChoices: readonly number[] = [20, 50, 100, 250, 500];
