import type { DocumentTemplate } from "../documentTemplate";
import { markdownFile } from "../headerBlock";

export const fat: DocumentTemplate = {
  slug: "fat-factory-acceptance-test",
  title: "Factory Acceptance Test Protocol",
  abbr: "FAT",
  category: "Testing",
  summary: "The test run at the integrator's works, on simulated I/O, before anything ships to site.",
  files: [
    markdownFile(
      "FAT-Protocol.md",
      "Factory Acceptance Test Protocol",
      "FAT",
      `
## 1. Scope and references

This protocol tests the control panel and software for {{PROJECT_NAME}} at the works of {{COMPANY}} before shipment. Field devices are simulated. Each test has an expected result; a test passes only when the observed result matches it.

| Ref | Document | Revision |
|---|---|---|
| R1 | Functional Design Specification | [Rev] |
| R2 | I/O List | [Rev] |
| R3 | Cause and Effect Matrix | [Rev] |

## 2. Entry criteria

- [ ] Panel built and internally checked by the panel builder.
- [ ] Software version frozen and recorded below.
- [ ] Test equipment calibrated (loop calibrator, multimeter, insulation tester).
- [ ] Client witness available.

## 3. Test environment

| Item | Detail |
|---|---|
| Software version | [Version and checksum] |
| Simulation | [Loop calibrator / simulation program] |
| Test equipment | [Make, model, calibration due date] |

## 4. Documentation verification

| Ref | Check | Expected | Result | Initials |
|---|---|---|---|---|
| 4.1 | Drawings match the panel as built | No differences | | |
| 4.2 | I/O list matches the drawings | No differences | | |

## 5. Visual and mechanical inspection

| Ref | Check | Expected | Result | Initials |
|---|---|---|---|---|
| 5.1 | Enclosure, doors, locks | Undamaged, doors close freely | | |
| 5.2 | Labels on devices and wires | Match drawings | | |
| 5.3 | Cable segregation | Power and signal separated | | |

## 6. Power up and electrical tests

| Ref | Check | Expected | Result | Initials |
|---|---|---|---|---|
| 6.1 | Insulation resistance of incoming circuits | > 1 MOhm at 500 V | | |
| 6.2 | Earth continuity of doors and plate | < 0.1 Ohm | | |
| 6.3 | 24 V DC supply under load | 23.5 to 24.5 V | | |

## 7. I/O verification

Every signal in the I/O list is forced or simulated at its terminal and seen at the HMI, or commanded from the HMI and measured at its terminal.

| Ref | Tag | Simulated or commanded | Expected at HMI or terminal | Result | Initials |
|---|---|---|---|---|---|
| 7.1 | LT-101 | 12 mA | 50 % | | |
| 7.2 | FT-101 | 4 mA and 20 mA | 0 and 50 m3/h | | |
| 7.3 | XV-101 | Open command | 24 V DC at X2:1 | | |

## 8. Functional tests

| Ref | Test | Expected | Result | Initials |
|---|---|---|---|---|
| 8.1 | Start plant in Auto | Sequence runs steps 10 to 40 | | |
| 8.2 | Change flow setpoint 20 to 30 m3/h | Flow settles within 60 s, no overshoot above 33 | | |
| 8.3 | Hold and resume | Pumps stop on Hold, sequence resumes at same step | | |

## 9. Interlock and safety tests

| Ref | Cause | Expected effects | Result | Initials |
|---|---|---|---|---|
| 9.1 | LT-101 low-low | P-101 stops, beacon on | | |
| 9.2 | LT-101 high-high | XV-101 closes, beacon and horn on | | |
| 9.3 | Emergency stop | All outputs off, reset needed | | |

## 10. Alarm tests

| Ref | Alarm | Expected | Result | Initials |
|---|---|---|---|---|
| 10.1 | LT-101-HH | Shown with correct text and priority | | |
| 10.2 | Acknowledge | Horn silences, alarm stays until cleared | | |
| 10.3 | Alarm history | Time, text and user recorded | | |

## 11. Communications tests

| Ref | Test | Expected | Result | Initials |
|---|---|---|---|---|
| 11.1 | Disconnect HMI cable | HMI shows comms fault within 5 s | | |
| 11.2 | Disconnect remote I/O | Outputs fail safe, alarm COMMS-01 | | |

## 12. Failure mode tests

| Ref | Failure | Expected | Result | Initials |
|---|---|---|---|---|
| 12.1 | Broken wire on LT-101 | Bad value alarm, sequence stops | | |
| 12.2 | Controller power off and on | Restart only on operator command | | |

## 13. Punch list

| No | Description | Category A/B/C | Owner | Closed |
|---|---|---|---|---|
| 1 | | | | |

Category A must be closed before shipment; B may be closed on site; C is a comment.

## 14. Acceptance

The panel and software are accepted for shipment with the punch list above.

| Role | Name | Signature | Date |
|---|---|---|---|
| Integrator ({{COMPANY}}) | | | |
| Client ({{CLIENT}}) | | | |
`,
    ),
  ],
};
