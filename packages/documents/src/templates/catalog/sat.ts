import type { DocumentTemplate } from "../documentTemplate";
import { markdownFile } from "../headerBlock";

const TEST_TABLE = "| Ref | Test | Expected | Result | Initials |\n|---|---|---|---|---|";

export const sat: DocumentTemplate = {
  slug: "sat-site-acceptance-test",
  title: "Site Acceptance Test Protocol",
  abbr: "SAT",
  category: "Testing",
  summary: "The test run on site, on real equipment, that proves the system works where it has to work.",
  files: [
    markdownFile(
      "SAT-Protocol.md",
      "Site Acceptance Test Protocol",
      "SAT",
      `
## 1. Scope

This protocol proves that the control system of {{PROJECT_NAME}}, installed at {{SITE}}, meets the User Requirement Specification on real plant. It repeats the FAT tests that depend on field devices and adds the tests that can only be done on site.

## 2. Entry criteria

- [ ] Commissioning checklist complete, stages 1 to 6 signed.
- [ ] FAT punch list category A items closed.
- [ ] Operators available for training.
- [ ] Software version recorded: [Version and checksum].

## 3. Installation inspection

${TEST_TABLE}
| 3.1 | Panel and field devices installed as per drawings | No differences | | |
| 3.2 | Cables supported, glanded and labelled | As per cable schedule | | |

## 4. Loop checks

${TEST_TABLE}
| 4.1 | LT-101 from transmitter to HMI | Value matches local reading within 1 % | | |
| 4.2 | FCV-101 stroked 0, 50, 100 % | Valve position matches | | |
| 4.3 | XV-101 open and close | Limit switches seen within 5 s | | |

## 5. Field device calibration

| Tag | Range | As found | As left | Certificate | Initials |
|---|---|---|---|---|---|
| LT-101 | 0-100 % | | | | |
| FT-101 | 0-50 m3/h | | | | |
| PT-101 | 0-10 bar(g) | | | | |

## 6. Functional tests on plant

${TEST_TABLE}
| 6.1 | Full sequence with product | Completes without operator intervention | | |
| 6.2 | Flow control at 30 m3/h | Within 2 % of setpoint for 30 minutes | | |
| 6.3 | Power failure and restore | Restarts only on operator command | | |

## 7. Safety validation

${TEST_TABLE}
| 7.1 | Emergency stop at every station | All drives stop, reset needed | | |
| 7.2 | Every trip from its real field device | All effects and no others | | |

## 8. Performance and capacity

${TEST_TABLE}
| 8.1 | Design throughput for [8] hours | No unplanned stops | | |
| 8.2 | Alarm rate during the run | Fewer than 6 per hour | | |

## 9. Training

| Course | Attendees | Duration | Trainer | Date |
|---|---|---|---|---|
| Operator | | [4] h | | |
| Maintenance | | [8] h | | |

## 10. Punch list

| No | Description | Category A/B/C | Owner | Target date | Closed |
|---|---|---|---|---|---|
| 1 | | | | | |

## 11. Handover and acceptance

The system is accepted and handed over to {{CLIENT}} with the punch list above. Responsibility for operation passes to the client on the date below.

| Role | Name | Signature | Date |
|---|---|---|---|
| Integrator ({{COMPANY}}) | | | |
| Client operations ({{CLIENT}}) | | | |
| Client engineering ({{CLIENT}}) | | | |
`,
    ),
  ],
};
