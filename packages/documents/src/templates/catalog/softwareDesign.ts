import type { DocumentTemplate } from "../documentTemplate";
import { markdownFile } from "../headerBlock";

export const softwareDesign: DocumentTemplate = {
  slug: "software-design-specification",
  title: "Software Design Specification",
  abbr: "SDS",
  category: "Design",
  summary: "How the program is actually built: structure, naming, standard blocks, and the rules everyone follows.",
  files: [
    markdownFile(
      "Software-Design-Specification.md",
      "Software Design Specification",
      "SDS",
      `
## 1. Program organisation

| Task or routine | Type | Period | Contents |
|---|---|---|---|
| MainTask | Cyclic | 20 ms | Device control, interlocks |
| SlowTask | Cyclic | 500 ms | Totals, run hours, reporting |
| R00_Main | Routine | - | Calls every unit routine in order |
| R10_Inlet | Routine | - | XV-101, LT-101 level control |
| R20_Transfer | Routine | - | P-101, FIC-101 |
| R90_Alarms | Routine | - | Alarm conditions and delays |

## 2. Naming conventions

| Item | Rule | Example |
|---|---|---|
| Device instance | Plant tag with underscores | P_101 |
| Input | Tag and signal | LT_101_PV |
| Alarm | Tag and limit | LT_101_HH |
| Routine | Rnn_Unit | R20_Transfer |
| User-defined type | UDT_ prefix | UDT_Motor |

## 3. Standard function blocks

| Block | Used for | Inputs | Outputs |
|---|---|---|---|
| FB_Motor | Fixed-speed motors | Start, Stop, Interlock, Feedback | Run, Fault, RunHours |
| FB_Valve | On/off valves | Open, Close, Interlock, LimitOpen, LimitClosed | Output, Fault |
| FB_Analog | Analog inputs | Raw, RangeLow, RangeHigh | PV, BadValue, Alarms |
| FB_PID | Control loops | PV, SP, Mode | Output |

Every device uses its standard block; a device that needs something the block cannot do gets a documented variant, not a copy with changes.

## 4. Memory and addressing

- All I/O is mapped once, in the I/O mapping routine, to named tags; no routine reads a raw address.
- Retained data: setpoints, totals, run hours, tuning.
- Spare memory areas: [state the reserved ranges].

## 5. State machine pattern

| Step | Meaning |
|---|---|
| 0 | Idle |
| 10-80 | Running steps, in tens so steps can be inserted |
| 90 | Held |
| 99 | Aborted |

Each step sets its outputs in one place; transitions are written as conditions with a timeout and an alarm.

## 6. Coding rules

- One rung or statement does one thing; comments say why, not what.
- No output is written in more than one place.
- Timers and counters are instance data, never shared.
- Interlocks are written in the device's interlock input, never by forcing outputs.
- Forces are never left in a delivered program.

## 7. Version control and change record

| Version | Date | Author | Change | Tested by |
|---|---|---|---|---|
| 0.1 | {{DATE}} | {{AUTHOR}} | First structure | |
| | | | | |
`,
    ),
  ],
};
