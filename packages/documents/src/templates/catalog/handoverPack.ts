import type { DocumentTemplate } from "../documentTemplate";
import { markdownFile } from "../headerBlock";

export const handoverPack: DocumentTemplate = {
  slug: "handover-pack",
  title: "Handover and As-Built Pack",
  abbr: "HO",
  category: "Handover",
  summary: "The index of everything the site receives, and the record that they actually received it.",
  files: [
    markdownFile(
      "Handover-Pack.md",
      "Handover and As-Built Pack",
      "HO",
      `
## 1. Document register

| No | Document | Number | Revision | Format | Received |
|---|---|---|---|---|---|
| 1 | Functional Design Specification | [Doc no.] | [Rev] | PDF | [ ] |
| 2 | As-built electrical drawings | [Doc no.] | [Rev] | PDF and DXF | [ ] |
| 3 | I/O List | [Doc no.] | [Rev] | CSV | [ ] |
| 4 | FAT and SAT records, signed | [Doc no.] | [Rev] | PDF | [ ] |
| 5 | Operation and Maintenance Manual | [Doc no.] | [Rev] | PDF | [ ] |
| 6 | Instrument calibration certificates | - | - | PDF | [ ] |

## 2. Software and firmware record

| Device | Software or firmware | Version | Checksum | File |
|---|---|---|---|---|
| Controller PLC-01 | Application program | [Version] | [Checksum] | [File name] |
| Controller PLC-01 | Firmware | [Version] | - | - |
| HMI-01 | Runtime project | [Version] | [Checksum] | [File name] |
| VSD SC-101 | Parameter set | [Version] | - | [File name] |

## 3. Backup and restore

1. Backups are on the handover medium and in the project folder under 03 Programs.
2. To restore the controller: connect the programming laptop, open the project file, download and verify the checksum.
3. Take a new backup after any change and record it in the Change Control Record.

## 4. Spare parts

| Item | Part number | Recommended | Supplied | Location |
|---|---|---|---|---|
| Digital input module | [Part no.] | 1 | | |
| 24 V DC power supply | [Part no.] | 1 | | |
| Fuses 2 A | [Part no.] | 10 | | |

## 5. Maintenance schedule

| Task | Interval | Done by |
|---|---|---|
| Clean panel fan filters | 3 months | Site maintenance |
| Check UPS battery | 12 months | Site maintenance |
| Proof test safety functions | 12 months | Competent person |
| Verify backups still restore | 12 months | Controls engineer |

## 6. Support and escalation

| Level | Who | Contact | Hours |
|---|---|---|---|
| 1 | Site maintenance | [Phone] | 24/7 |
| 2 | {{COMPANY}} support | [Phone, e-mail] | [Office hours] |
| 3 | {{COMPANY}} controls engineer | [Phone] | By arrangement |

## 7. Receipt

{{CLIENT}} confirms receipt of everything marked received in section 1 and the items of sections 2 and 4.

| Role | Name | Signature | Date |
|---|---|---|---|
| Handed over by ({{COMPANY}}) | | | |
| Received by ({{CLIENT}}) | | | |
`,
    ),
  ],
};
