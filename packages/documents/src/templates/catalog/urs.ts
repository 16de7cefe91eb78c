import type { DocumentTemplate } from "../documentTemplate";
import { markdownFile } from "../headerBlock";

export const urs: DocumentTemplate = {
  slug: "urs-user-requirement-specification",
  title: "User Requirement Specification",
  abbr: "URS",
  category: "Specification",
  summary: "What the client needs the system to do, written before anyone decides how it will be done.",
  files: [
    markdownFile(
      "URS.md",
      "User Requirement Specification",
      "URS",
      `
## 1. Purpose and scope

This specification states what {{CLIENT}} requires of the control system for {{PROJECT_NAME}} at {{SITE}}. It says what the system must do, not how it will do it. Every requirement has a number, a priority and a way of proving it.

- **In scope:** [List the process units, packages and utilities the control system covers.]
- **Out of scope:** [List what is explicitly excluded, for example the site-wide SCADA or the fire and gas system.]
- **Priority key:** M = mandatory, D = desirable, O = optional.

## 2. System overview and boundaries

[Describe the process in two or three paragraphs: what comes in, what is made, what leaves.]

| Boundary | Inside the system | Outside the system | Interface |
|---|---|---|---|
| Raw water feed | XV-101 inlet valve, FT-101 | Site water main | Hard-wired |
| Product tank | LT-101, TK-101 | Tanker loading bay | Hard-wired permissive |
| Plant network | Control panel switch | Site IT network | Firewall, read-only |

## 3. Operational requirements

| Ref | Requirement | Priority | Verified by |
|---|---|---|---|
| URS-OP-01 | The plant shall run unattended for one 8-hour shift. | M | SAT |
| URS-OP-02 | The operator shall start and stop the plant from one screen. | M | FAT |
| URS-OP-03 | The plant shall restart after a power failure only on operator command. | M | FAT |
| URS-OP-04 | [Requirement] | [M/D/O] | [FAT/SAT/Review] |

## 4. Functional requirements

| Ref | Requirement | Priority | Verified by |
|---|---|---|---|
| URS-FN-01 | The system shall hold tank level LT-101 between 20 % and 80 %. | M | SAT |
| URS-FN-02 | The system shall control flow FT-101 to setpoint within 2 % of span. | M | SAT |
| URS-FN-03 | High-high level on LT-101 shall close XV-101 within 2 s. | M | FAT |
| URS-FN-04 | [Requirement] | [M/D/O] | [FAT/SAT/Review] |

## 5. Data and records

| Ref | Requirement | Priority | Verified by |
|---|---|---|---|
| URS-DR-01 | Alarms and operator actions shall be recorded with time and user. | M | FAT |
| URS-DR-02 | Process values shall be kept for at least 90 days. | M | FAT |
| URS-DR-03 | Batch reports shall be printable and exportable as PDF. | D | FAT |

## 6. Interfaces

| Ref | System | Direction | Signals | Protocol |
|---|---|---|---|---|
| URS-IF-01 | Site SCADA | Out | Status, alarms, totals | [Modbus TCP / OPC UA] |
| URS-IF-02 | Upstream package | In | Running, fault, permissive | Hard-wired |
| URS-IF-03 | [System] | [In/Out] | [Signals] | [Protocol] |

## 7. Environment and utilities

- Installation area: [indoor / outdoor], ambient [min] to [max] °C, hazardous area classification [none / zone].
- Power supply: [400 V 3-phase 50 Hz], UPS autonomy for the controller [30] minutes.
- Instrument air: [6] bar(g), dew point [-20] °C.
- Panel protection: IP54 minimum indoors, IP66 outdoors.

## 8. Safety and regulatory

- The system shall comply with [applicable machinery, electrical and process safety standards].
- Safety functions shall be identified by the risk assessment and implemented in a safety-rated system, not in the basic control program.
- Emergency stop shall be hard-wired and act independently of the controller.

## 9. Non-functional requirements

| Ref | Requirement | Priority | Verified by |
|---|---|---|---|
| URS-NF-01 | Screen update time shall not exceed 1 s. | M | FAT |
| URS-NF-02 | Controller scan time shall stay below 50 ms at full load. | M | FAT |
| URS-NF-03 | Spare I/O of at least 20 % of each type shall be installed. | M | Review |
| URS-NF-04 | Source code shall be delivered unlocked and commented. | M | Review |

## 10. Requirement traceability

| URS ref | FDS section | Test ref | Result |
|---|---|---|---|
| URS-FN-01 | FDS 7 | FAT-8.2 | |
| URS-FN-03 | FDS 5 | FAT-9.1 | |
| URS-DR-01 | FDS 9 | FAT-10.3 | |

## 11. Glossary

| Term | Meaning |
|---|---|
| FAT | Factory acceptance test, at the integrator's works |
| SAT | Site acceptance test, on the installed plant |
| HMI | Operator interface screens |
| [Term] | [Meaning] |
`,
    ),
  ],
};
