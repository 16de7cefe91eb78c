import type { DocumentTemplate } from "../documentTemplate";
import { csvFile, markdownFile } from "../headerBlock";

const MATRIX = `
Cause Ref,Cause Description,Tag,Trip Setting,Units,Delay s,MTR-101 Stop,XV-101 Close,FCV-101 Close,Beacon On,Horn On,Sequence Hold,Master Trip,Reset Type,Test Ref
C-01,Tank TK-101 level low-low,LT-101,10,%,2,X,,X,X,,X,,Auto,FAT-9.1
C-02,Tank TK-101 level high-high,LT-101,90,%,2,,X,,X,X,X,,Manual,FAT-9.2
C-03,Emergency stop pressed,HS-101,Pressed,-,0,X,X,X,X,X,X,X,Manual,FAT-9.3
C-04,P-101 discharge pressure high-high,PT-101,8,bar(g),1,X,,X,X,X,X,,Manual,FAT-9.4
C-05,Feed turbidity high-high,AT-101,10,NTU,60,,X,,X,,X,,Manual,FAT-9.5
C-06,P-101 drive fault,P-101-FLT,Active,-,0,X,,X,X,,X,,Manual,FAT-9.6
C-07,XV-101 failed to open,XV-101-ZSO,Not made,-,10,,X,,X,,X,,Manual,FAT-9.7
C-08,Loss of remote I/O communications,COMMS-01,Lost,-,1,X,X,X,X,X,X,X,Manual,FAT-11.2
C-09,Instrument air pressure low,PSL-001,4,bar(g),5,,X,X,X,,X,,Auto,FAT-9.8
C-10,Panel CP-01 temperature high,TSH-CP01,45,degC,30,,,,X,,,,Auto,FAT-9.9
`;

export const causeAndEffect: DocumentTemplate = {
  slug: "cause-and-effect-matrix",
  title: "Cause and Effect Matrix",
  abbr: "C&E",
  category: "Registers",
  summary: "A grid of every trip condition against every action it causes, with nothing implied.",
  files: [
    csvFile("Cause-and-Effect.csv", MATRIX),
    markdownFile(
      "Cause-and-Effect-Notes.md",
      "Cause and Effect Matrix, notes and rules",
      "C&E",
      `
## How to read the matrix

Each row is a cause: a condition the system detects. Each effect column is an action. An X where a row meets a column means that cause always produces that effect. An empty cell means it does not. Nothing is implied by an empty cell; if an effect is wanted, it is marked.

| Symbol | Meaning |
|---|---|
| X | The effect happens when the cause is active |
| T | The effect happens after the time in Delay s |
| P | Permissive: the effect cannot be started while the cause is active |

## Rules that apply to the whole matrix

1. Every trip is latched and needs a reset unless Reset Type says Auto.
2. A reset is accepted only when the cause has cleared.
3. Trip settings here must agree with the Range, Alarm and Trip Schedule.
4. Master Trip de-energises every output in the Master Trip column through the safety relay, not through the program.

## Bypass and override

- A bypass is applied only by an Engineer-level user and only with a reason entered on the HMI.
- Every bypass is time-limited to [8] hours and alarms on expiry.
- Emergency stop (C-03) and Master Trip can never be bypassed.

| Cause Ref | Bypass allowed | Maximum duration | Authorised role |
|---|---|---|---|
| C-01 | Yes | 8 h | Engineer |
| C-03 | No | - | - |
| C-05 | Yes | 2 h | Engineer |

## Testing

Every row is tested at FAT on simulated signals and again at SAT from the field device. A row passes only when every marked effect happens and no unmarked effect does.

| Cause Ref | FAT result | FAT date | SAT result | SAT date | Witness |
|---|---|---|---|---|---|
| C-01 | | | | | |
| C-02 | | | | | |
| C-03 | | | | | |
`,
    ),
  ],
};
