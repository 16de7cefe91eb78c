import type { DocumentTemplate } from "../documentTemplate";
import { csvFile, markdownFile } from "../headerBlock";

const IO_LIST = `
Tag,Description,Signal Type,I/O Type,Rack,Slot,Channel,Address,Panel,Terminal,Cable,Core,Field Device,Manufacturer,Model,Range Low,Range High,Units,Fail Safe State,Normally,Alarm Low,Alarm High,Trip,Interlock Ref,Loop Drawing,Tested FAT,Tested SAT,Comment
FT-101,Raw water feed flow,4-20 mA HART,AI,0,3,0,%IW64,CP-01,X3:1,C-101,1+2,Magnetic flowmeter,[Make],[Model],0,50,m3/h,,,5,45,,,LD-101,,,
LT-101,Buffer tank TK-101 level,4-20 mA HART,AI,0,3,1,%IW66,CP-01,X3:3,C-102,1+2,Radar level transmitter,[Make],[Model],0,100,%,,,20,80,LL 10 / HH 90,IL-01 IL-02,LD-102,,,
PT-101,P-101 discharge pressure,4-20 mA,AI,0,3,2,%IW68,CP-01,X3:5,C-103,1+2,Pressure transmitter,[Make],[Model],0,10,bar(g),,,,6,HH 8,IL-04,LD-103,,,
TT-101,Feed water temperature,PT100 4-wire,AI,0,3,3,%IW70,CP-01,X3:7,C-104,1+2+3+4,RTD with head transmitter,[Make],[Model],0,100,degC,,,5,40,,,LD-104,,,
AT-101,Feed water turbidity,4-20 mA,AI,0,3,4,%IW72,CP-01,X3:9,C-105,1+2,Turbidity analyser,[Make],[Model],0,20,NTU,,,,5,HH 10,IL-05,LD-105,,,Spare channel until analyser installed
FCV-101,Transfer flow control valve,4-20 mA,AO,0,4,0,%QW80,CP-01,X4:1,C-106,1+2,Control valve with positioner,[Make],[Model],0,100,%,Closed,,,,,,LD-106,,,
SC-101,P-101 speed reference,4-20 mA,AO,0,4,1,%QW82,CP-01,X4:3,C-107,1+2,Variable speed drive,[Make],[Model],0,50,Hz,0 Hz,,,,,,LD-107,,,
XV-101-ZSO,Inlet valve XV-101 open,24 V DC,DI,0,1,0,%I0.0,CP-01,X1:1,C-108,1+2,Limit switch,[Make],[Model],,,,,NO,,,,,LD-108,,,
XV-101-ZSC,Inlet valve XV-101 closed,24 V DC,DI,0,1,1,%I0.1,CP-01,X1:2,C-108,3+4,Limit switch,[Make],[Model],,,,,NO,,,,,LD-108,,,
P-101-RUN,P-101 running feedback,24 V DC,DI,0,1,2,%I0.2,CP-01,X1:3,Internal,-,Drive relay output,[Make],[Model],,,,,NO,,,,,LD-107,,,
P-101-FLT,P-101 drive fault,24 V DC,DI,0,1,3,%I0.3,CP-01,X1:4,Internal,-,Drive relay output,[Make],[Model],,,,,NC,,,,,LD-107,,,
HS-101,Emergency stop healthy,24 V DC,DI,0,1,4,%I0.4,CP-01,X1:5,C-109,1+2,Safety relay monitor contact,[Make],[Model],,,,,NC,,,,IL-03,LD-109,,,
XV-101,Inlet valve open command,24 V DC,DO,0,2,0,%Q0.0,CP-01,X2:1,C-110,1+2,Solenoid valve,[Make],[Model],,,,Closed,De-energised,,,,IL-02,LD-108,,,
P-101-CMD,P-101 run command,24 V DC,DO,0,2,1,%Q0.1,CP-01,X2:2,Internal,-,Drive run input,[Make],[Model],,,,Stopped,De-energised,,,,IL-01,LD-107,,,
`;

export const ioList: DocumentTemplate = {
  slug: "io-list",
  title: "I/O List",
  abbr: "I/O",
  category: "Registers",
  summary: "Every signal in and out of the controller, with address, type, range and where it terminates.",
  files: [
    csvFile("IO-List.csv", IO_LIST),
    markdownFile(
      "IO-List-README.md",
      "I/O List, conventions and column guide",
      "I/O",
      `
## How to use this list

The I/O list is the single register of every signal between the controller and the field. Panel builders wire from it, programmers map from it and commissioning engineers tick it off. If a signal is not in this list, it does not exist.

- Add a row before the signal is drawn or programmed, never after.
- Never reuse a row for a different signal; mark the old one "Deleted" in Comment.
- Fill Tested FAT and Tested SAT with the date and initials of whoever proved the signal end to end.

## Column guide

| Column | What goes in it |
|---|---|
| Tag | The plant tag from the P&ID, exactly as written there |
| Signal Type | Electrical form: 4-20 mA, 24 V DC, PT100, HART |
| I/O Type | AI, AO, DI or DO |
| Rack, Slot, Channel | Where the signal lands on the controller |
| Address | The controller address the program maps |
| Panel, Terminal | Where the field cable lands |
| Cable, Core | From the cable schedule |
| Range Low, Range High, Units | Calibrated range of the instrument |
| Fail Safe State | What the output does when the controller stops |
| Normally | NO or NC for contacts; energised state for outputs |
| Alarm Low, Alarm High, Trip | Limits, which must agree with the RATS |
| Interlock Ref | The cause and effect or interlock reference |

## Conventions worth holding to

- Safety contacts are normally closed, so a broken wire trips.
- Analog inputs below 3.8 mA or above 20.5 mA are a fault, not a value.
- Keep at least 20 % spare channels of every type in every panel.
- Sort by panel, then rack, slot and channel, so the list follows the wiring.
`,
    ),
  ],
};
