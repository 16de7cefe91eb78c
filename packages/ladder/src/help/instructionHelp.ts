// Each instruction's reference entry: its operands, what it does, an example and
// the mistake people make with it.

import type { InstructionType } from "../model/instructions";

export interface InstructionHelp {
  readonly operands: readonly (readonly [string, string])[];
  readonly detail: string;
  readonly example?: string;
  readonly gotcha?: string;
}

const bitTag = (what: string) => [["Tag", what]] as const;
const timer = [
  ["Timer", "A TIMER tag"],
  ["Preset", "Milliseconds to run for"],
] as const;
const counter = [
  ["Counter", "A COUNTER tag"],
  ["Preset", "The count to reach"],
] as const;
const compare = [
  ["A", "First value"],
  ["B", "Second value"],
] as const;
const maths = [...compare, ["Destination", "The tag to write"]] as const;

const divideFault =
  "Dividing by zero raises a fault in Messages and leaves the destination untouched, the rung carries on.";

export const instructionHelp: Readonly<Record<InstructionType, InstructionHelp>> = {
  XIC: {
    operands: bitTag("A BOOL to examine"),
    detail: "Examine If Closed. Passes power when its tag is 1, like a normally-open contact.",
    example: "XIC Start in front of OTE Motor: the motor runs while Start is held.",
    gotcha:
      "A stop button wired normally closed reads 1 at rest, so it is still examined with XIC: pressing it opens the circuit and the rung.",
  },
  XIO: {
    operands: bitTag("A BOOL to examine"),
    detail: "Examine If Open. Passes power when its tag is 0, like a normally-closed contact.",
    example: "XIO Fault in front of OTE Ready: Ready is on while there is no fault.",
    gotcha:
      "XIO on a stop button that is wired normally closed runs the machine only while the button is pressed. Use XIC.",
  },
  ONS: {
    operands: bitTag("A BOOL to hold the previous state"),
    detail: "One Shot. Passes power for exactly one scan when the rung before it goes from false to true.",
    example: "XIC Button, ONS Button_OS, ADD Count 1 into Count: one press adds exactly one.",
    gotcha: "Every ONS needs its own tag. Two sharing one tag steal each other's edge.",
  },
  OTE: {
    operands: bitTag("The BOOL to drive"),
    detail: "Output Energise. Writes 1 to its tag while the rung is true and 0 while it is false, every scan.",
    example: "XIC Start, OTE Motor.",
    gotcha: "Two OTEs on one tag fight each other, and the lower one wins because it is written last.",
  },
  OTL: {
    operands: bitTag("The BOOL to latch"),
    detail: "Output Latch. Sets its tag to 1 when the rung is true; a false rung leaves it alone.",
    example: "XIC Fault_Input, OTL Alarm: the alarm stays on after the fault clears.",
    gotcha: "A latched bit survives a stop of the run; only an OTU or a reset clears it.",
  },
  OTU: {
    operands: bitTag("The BOOL to unlatch"),
    detail: "Output Unlatch. Sets its tag to 0 when the rung is true; a false rung leaves it alone.",
    example: "XIC Acknowledge, OTU Alarm: the operator clears the latched alarm.",
    gotcha: "When an OTU sits below an OTL of the same tag and both rungs are true, the OTU wins in that scan.",
  },
  TON: {
    operands: timer,
    detail:
      "Timer On Delay. While the rung is true the accumulated time counts up; DN is set when it reaches the preset. A false rung resets it.",
    example: "XIC Start, TON T1 5000: T1.DN comes on 5 seconds after Start.",
    gotcha: "Presets are milliseconds: 5 seconds is 5000, not 5.",
  },
  TOF: {
    operands: timer,
    detail:
      "Timer Off Delay. DN is on while the rung is true; when the rung goes false the time counts up, and DN drops when it reaches the preset.",
    example: "XIC Running, TOF T2 10000: the fan keeps going 10 seconds after the machine stops.",
    gotcha: "A TOF restarted before it finishes never drops DN: the time starts over.",
  },
  CTU: {
    operands: counter,
    detail:
      "Count Up. Adds one each time the rung goes from false to true; DN is set when the count reaches the preset.",
    example: "XIC Part_Sensor, CTU C1 10: C1.DN after ten parts.",
    gotcha: "A counter never resets by itself. It needs a RES.",
  },
  CTD: {
    operands: counter,
    detail: "Count Down. Takes one off each time the rung goes from false to true.",
    example: "XIC Part_Removed, CTD C1 10: the count falls as parts leave the buffer.",
  },
  RES: {
    operands: bitTag("The TIMER or COUNTER to reset"),
    detail: "Reset. Clears the accumulated value and the flags of a timer or counter while the rung is true.",
    gotcha: "A RES held true stops a timer accumulating at all, the timer is cleared every scan.",
  },
  EQU: {
    operands: compare,
    detail: "Passes power when A equals B.",
  },
  NEQ: {
    operands: compare,
    detail: "Passes power when A is not equal to B.",
  },
  GRT: {
    operands: compare,
    detail: "Passes power when A is greater than B.",
    example: "GRT Temperature 80, OTE Fan.",
  },
  LES: {
    operands: compare,
    detail: "Passes power when A is less than B.",
    example: "LES Level 20, OTE Fill_Valve.",
    gotcha: "GRT and LES on the same boundary leave a gap: at exactly the boundary neither passes.",
  },
  GEQ: {
    operands: compare,
    detail: "Passes power when A is greater than or equal to B.",
  },
  LEQ: {
    operands: compare,
    detail: "Passes power when A is less than or equal to B.",
    gotcha: "Compare against T1.ACC, not T1: a bare timer name is not a number.",
  },
  MOV: {
    operands: [
      ["Source", "A tag or a number"],
      ["Destination", "The tag to write"],
    ],
    detail: "Move. Copies the source into the destination while the rung is true.",
    example: "MOV 5000 into T1.PRE: a recipe changes a dwell time.",
    gotcha: "DN, TT and EN cannot be written. Move into PRE or ACC.",
  },
  ADD: {
    operands: maths,
    detail: "Writes A plus B into the destination while the rung is true.",
    gotcha: "ADD runs every scan the rung is true. Put an ONS in front to count.",
  },
  SUB: {
    operands: maths,
    detail: "Writes A minus B into the destination while the rung is true.",
  },
  MUL: {
    operands: maths,
    detail: "Writes A times B into the destination while the rung is true.",
  },
  DIV: {
    operands: maths,
    detail:
      "Writes A divided by B into the destination while the rung is true, as integer division: 7 divided by 2 is 3.",
    gotcha: divideFault,
  },
  JSR: {
    operands: [["Routine", "The routine to run"]],
    detail: "Jump To Subroutine. Runs the named routine completely, then carries on with the next network.",
    gotcha: "A routine nothing calls never runs.",
  },
};
