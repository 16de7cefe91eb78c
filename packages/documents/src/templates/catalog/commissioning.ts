import type { DocumentTemplate } from "../documentTemplate";
import { markdownFile } from "../headerBlock";

const CHECK_TABLE = "| Ref | Check | Expected | Done | Initials |\n|---|---|---|---|---|";

export const commissioning: DocumentTemplate = {
  slug: "commissioning-checklist",
  title: "Commissioning Checklist",
  abbr: "COMM",
  category: "Testing",
  summary: "The pre-power and first-energisation checks, in the order they have to happen.",
  files: [
    markdownFile(
      "Commissioning-Checklist.md",
      "Commissioning Checklist",
      "COMM",
      `
## Stage 1. Dead checks, before any power

${CHECK_TABLE}
| 1.1 | Panel installed, level and fixed | As per layout drawing | | |
| 1.2 | Incoming cable terminated and torqued | Torque values recorded | | |
| 1.3 | Field cables glanded and terminated | As per cable schedule | | |
| 1.4 | Insulation resistance of every power cable | > 1 MOhm at 500 V | | |
| 1.5 | Earth bonding of panel and field devices | < 0.1 Ohm | | |

## Stage 2. First energisation, control only

${CHECK_TABLE}
| 2.1 | Motor circuits isolated and locked | Isolators locked off | | |
| 2.2 | Control supply switched on | 24 V DC within 23.5 to 24.5 V | | |
| 2.3 | Controller and HMI start | No faults; software version matches FAT | | |
| 2.4 | Emergency stop circuit | Safety relay resets and trips | | |

## Stage 3. I/O proving, before any motion

${CHECK_TABLE}
| 3.1 | Every digital input operated at the field device | Seen at HMI | | |
| 3.2 | Every analog input injected at the transmitter | Correct value at HMI | | |
| 3.3 | Every output commanded with the actuator disconnected | Voltage at field terminal | | |

## Stage 4. Power circuits

${CHECK_TABLE}
| 4.1 | Drive parameters loaded | Match parameter record | | |
| 4.2 | Motor bumped, uncoupled | Correct rotation | | |
| 4.3 | Motor run, coupled, no load | Current below nameplate | | |

## Stage 5. Safety, before production running

${CHECK_TABLE}
| 5.1 | Every safety function tested | As per risk assessment section 8 | | |
| 5.2 | Every trip in the cause and effect matrix | All effects and no others | | |
| 5.3 | Guards fitted and interlocks working | Machine cannot start with guard open | | |

## Stage 6. Sequence dry run

${CHECK_TABLE}
| 6.1 | Sequence run in Auto with no product | All steps complete | | |
| 6.2 | Hold, resume and abort | As per FDS section 4 | | |
| 6.3 | Loop tuning on water | Stable, no sustained oscillation | | |

## Stage 7. Wet commissioning and product

${CHECK_TABLE}
| 7.1 | First run with product | Quality within specification | | |
| 7.2 | Design throughput held for [4] hours | No trips, alarms understood | | |
| 7.3 | Backups of final programs taken | Stored in the handover pack | | |

## Sign-off

| Stage | Completed by | Date | Witnessed by ({{CLIENT}}) | Date |
|---|---|---|---|---|
| 1 to 3 | | | | |
| 4 to 5 | | | | |
| 6 to 7 | | | | |
`,
    ),
  ],
};
