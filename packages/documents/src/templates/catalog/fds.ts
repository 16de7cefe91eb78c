import type { DocumentTemplate } from "../documentTemplate";
import { markdownFile } from "../headerBlock";

export const fds: DocumentTemplate = {
  slug: "fds-functional-design-specification",
  title: "Functional Design Specification",
  abbr: "FDS",
  category: "Specification",
  summary: "How the system will actually work, in enough detail that someone else could program it.",
  files: [
    markdownFile(
      "FDS.md",
      "Functional Design Specification",
      "FDS",
      `
## 1. Purpose and references

This document describes how the control system for {{PROJECT_NAME}} meets the User Requirement Specification. A programmer who has not seen the plant should be able to write the software from it.

| Ref | Document | Number | Revision |
|---|---|---|---|
| R1 | User Requirement Specification | [Doc no.] | [Rev] |
| R2 | P&ID | [Drawing no.] | [Rev] |
| R3 | I/O List | [Doc no.] | [Rev] |
| R4 | Cause and Effect Matrix | [Doc no.] | [Rev] |

## 2. System architecture

| Item | Make and model | Location | Notes |
|---|---|---|---|
| Controller | [Make, model, firmware] | Panel CP-01 | Redundant power supply |
| Remote I/O | [Make, model] | Field box JB-01 | Profinet / EtherNet/IP |
| Operator station | [Make, model] | Control room | 24-inch touch screen |
| Network switch | [Make, model] | Panel CP-01 | Managed, VLAN for plant |

## 3. Operating modes

| Mode | Selected by | What runs | What is blocked |
|---|---|---|---|
| Off | HMI | Nothing; outputs de-energised | All starts |
| Manual | HMI, per device | Devices on operator command, interlocks active | Sequences |
| Auto | HMI | Sequences and loops | Manual device commands |
| Maintenance | Key switch | Single device jog at reduced speed | Auto, remote |

## 4. Sequence of operation

| Step | Action | Transition to next step | Timeout | On timeout |
|---|---|---|---|---|
| 0 Idle | All valves closed, pumps stopped | Start command and permissives OK | - | - |
| 10 Fill | Open XV-101 | LT-101 > 60 % | 600 s | Alarm, go to Hold |
| 20 Circulate | Start P-101, FCV-101 in auto | Run time 300 s elapsed | - | - |
| 30 Transfer | Open XV-102 | LT-101 < 10 % | 900 s | Alarm, go to Hold |
| 40 Complete | Stop P-101, close valves | Operator acknowledge | - | - |

- Hold: every step can be held by the operator; outputs keep their state except pumps, which stop.
- Abort: returns to step 0 with all outputs de-energised.

## 5. Interlocks and permissives

| Ref | Device | Condition | Action | Reset |
|---|---|---|---|---|
| IL-01 | P-101 | LT-101 < 10 % (low-low) | Stop pump | Auto when level recovers |
| IL-02 | XV-101 | LT-101 > 90 % (high-high) | Close valve | Manual on HMI |
| IL-03 | All | Emergency stop pressed | All outputs off | Manual, then reset at panel |

## 6. Alarms

| Tag | Text | Priority | Delay s | Operator action |
|---|---|---|---|---|
| LT-101-HH | Tank TK-101 level high-high | High | 2 | Check inlet XV-101 closed |
| LT-101-LL | Tank TK-101 level low-low | High | 2 | Check pump P-101 stopped |
| P-101-FLT | Pump P-101 failed to start | Medium | 5 | Check overload and isolator |

## 7. Analog handling and scaling

| Tag | Raw range | Engineering range | Units | Filter s | Bad-value action |
|---|---|---|---|---|---|
| FT-101 | 4-20 mA | 0-50 | m3/h | 1.0 | Hold last good, alarm |
| LT-101 | 4-20 mA | 0-100 | % | 2.0 | Stop sequence, alarm |
| PT-101 | 4-20 mA | 0-10 | bar(g) | 0.5 | Alarm |

A signal below 3.8 mA or above 20.5 mA is treated as a broken wire.

## 8. Operator interface

- Overview screen with the whole process, one faceplate per device, alarm banner on every screen.
- Colours: grey stopped, green running, red fault, yellow alarm not acknowledged.
- Access levels: Operator (start, stop, setpoints), Engineer (tuning, interlock bypass with reason), Admin (users).

## 9. Data, recipes and reporting

| Data | Interval | Kept for | Where |
|---|---|---|---|
| Process values | 1 s | 90 days | Historian |
| Alarms and events | On change | 1 year | Historian |
| Batch report | Per batch | 7 years | PDF on file server |

## 10. Communications

| Link | Protocol | Data | Failure action |
|---|---|---|---|
| Controller to HMI | [Protocol] | All | HMI shows comms fault |
| Controller to SCADA | [Protocol] | Status, totals | Alarm; plant keeps running |

## 11. Failure behaviour

| Failure | Detected by | System response |
|---|---|---|
| Controller power loss | UPS alarm contact | Orderly stop, outputs de-energise |
| Instrument failure | Signal out of range | Alarm, loop to manual |
| Network loss to remote I/O | Watchdog | Outputs to fail-safe state |

## 12. Software structure

Program organisation, naming and standard blocks follow the Software Design Specification. One routine per process unit; one instance of the standard block per device.

## 13. Requirement traceability

| URS ref | FDS section | Test ref |
|---|---|---|
| URS-FN-01 | 7 | FAT-8.2 |
| URS-FN-03 | 5 | FAT-9.1 |
| [Ref] | [Section] | [Test] |
`,
    ),
  ],
};
