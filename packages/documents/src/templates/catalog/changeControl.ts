import type { DocumentTemplate } from "../documentTemplate";
import { markdownFile } from "../headerBlock";

export const changeControl: DocumentTemplate = {
  slug: "change-control-record",
  title: "Change Control Record",
  abbr: "MOC",
  category: "Handover",
  summary: "A single form for any change after handover: what, why, what it affects, who agreed.",
  files: [
    markdownFile(
      "Change-Control-Record.md",
      "Change Control Record",
      "MOC",
      `
## 1. Description of change

| Field | Entry |
|---|---|
| Change number | [MOC-nnn] |
| Requested by | [Name, role] |
| Date requested | {{DATE}} |
| Equipment affected | [Tags, panels, programs] |
| Description | [What will change, in one paragraph] |
| Reason | [Why the change is needed] |
| Temporary or permanent | [Temporary until date / Permanent] |

## 2. Impact assessment

| Area | Affected | Details |
|---|---|---|
| Control program | [Yes/No] | [Routines, blocks] |
| HMI screens | [Yes/No] | [Screens] |
| Alarms or trips | [Yes/No] | [Alarm list, C&E rows] |
| Drawings and I/O list | [Yes/No] | [Documents to revise] |
| Operating procedures | [Yes/No] | [Procedures, training] |

## 3. Safety review

- [ ] Does the change affect a safety function? If yes, the risk assessment is revised before approval.
- [ ] Does the change alter a trip setting or an interlock?
- [ ] Does the change need a bypass while it is made?

## 4. Test plan

| Ref | Test | Expected | Result | Initials |
|---|---|---|---|---|
| T1 | [Test] | [Expected result] | | |
| T2 | Regression: unchanged functions still work | As before the change | | |

## 5. Rollback plan

Backup of the current program taken as [file name, checksum]. If a test fails, restore the backup and record the outcome in section 8.

## 6. Approval

| Role | Name | Signature | Date |
|---|---|---|---|
| Change owner | | | |
| Operations | | | |
| Engineering | | | |
| Safety (when section 3 has a yes) | | | |

## 7. Implementation record

| Step | Done by | Date | Program version after |
|---|---|---|---|
| Backup taken | | | |
| Change made | | | |
| Tests passed | | | |

## 8. Closure

- [ ] Documents revised and reissued.
- [ ] Operators briefed.
- [ ] New backup stored in the handover pack.

| Closed by | Signature | Date |
|---|---|---|
| | | |
`,
    ),
  ],
};
