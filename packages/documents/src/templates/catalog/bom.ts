import type { DocumentTemplate } from "../documentTemplate";
import { csvFile } from "../headerBlock";

const BOM = `
Item,Category,Description,Manufacturer,Part Number,Qty,Unit,Unit Price,Total,Supplier,Lead Time Weeks,Location,Tag Ref,Datasheet,Alternative,Obsolete,Notes
1,Enclosure,Floor-standing enclosure 1800x800x400 IP55,[Make],[Part no.],1,ea,,,[Supplier],4,CP-01,CP-01,,,No,With plinth 100 mm
2,Enclosure,Mounting plate 1800x800 galvanised,[Make],[Part no.],1,ea,,,[Supplier],4,CP-01,,,,No,
3,Enclosure,Panel fan with filter 230 V AC 55 m3/h,[Make],[Part no.],2,ea,,,[Supplier],2,CP-01,,,,No,One in and one out
4,Enclosure,Panel thermostat 0-60 degC NC,[Make],[Part no.],1,ea,,,[Supplier],2,CP-01,,,,No,
5,Enclosure,Panel LED light with door switch,[Make],[Part no.],1,ea,,,[Supplier],2,CP-01,,,,No,
6,Power,Main isolator 3-pole 63 A door-interlocked,[Make],[Part no.],1,ea,,,[Supplier],3,CP-01,Q0,,,No,Padlockable
7,Power,Surge protection device type 2 3-phase,[Make],[Part no.],1,ea,,,[Supplier],3,CP-01,F0,,,No,
8,Power,MCB 1-pole 6 A C-curve,[Make],[Part no.],8,ea,,,[Supplier],1,CP-01,F1-F8,,,No,
9,Power,Motor protection circuit breaker 10-16 A,[Make],[Part no.],1,ea,,,[Supplier],2,CP-01,Q101,,,No,Feeds VSD P-101
10,Power,Power supply 24 V DC 10 A,[Make],[Part no.],2,ea,,,[Supplier],2,CP-01,G1-G2,,,No,Redundant pair
11,Power,Redundancy module 24 V DC 20 A,[Make],[Part no.],1,ea,,,[Supplier],2,CP-01,G3,,,No,
12,Power,UPS 24 V DC with battery 7 Ah,[Make],[Part no.],1,ea,,,[Supplier],4,CP-01,G4,,,No,30 minutes at full load
13,Control,Controller CPU,[Make],[Part no.],1,ea,,,[Supplier],6,CP-01,PLC-01,,,No,Check firmware version
14,Control,Digital input module 16 x 24 V DC,[Make],[Part no.],2,ea,,,[Supplier],6,CP-01,,,,No,
15,Control,Digital output module 16 x 24 V DC 0.5 A,[Make],[Part no.],1,ea,,,[Supplier],6,CP-01,,,,No,
16,Control,Analog input module 8 x 4-20 mA HART,[Make],[Part no.],1,ea,,,[Supplier],6,CP-01,,,,No,
17,Control,Analog output module 4 x 4-20 mA,[Make],[Part no.],1,ea,,,[Supplier],6,CP-01,,,,No,
18,Control,Managed Ethernet switch 8-port,[Make],[Part no.],1,ea,,,[Supplier],4,CP-01,,,,No,
19,Control,Operator touch panel 15 inch,[Make],[Part no.],1,ea,,,[Supplier],6,CP-01 door,HMI-01,,,No,
20,Safety,Safety relay emergency stop category 3,[Make],[Part no.],1,ea,,,[Supplier],3,CP-01,K10,,,No,
21,Safety,Emergency stop push button 40 mm with guard,[Make],[Part no.],2,ea,,,[Supplier],2,Field,HS-101,,,No,One on panel door
22,Drives,Variable speed drive 7.5 kW 400 V,[Make],[Part no.],1,ea,,,[Supplier],8,CP-01,SC-101,,,No,
23,Drives,EMC filter for 7.5 kW drive,[Make],[Part no.],1,ea,,,[Supplier],8,CP-01,,,,No,
24,Terminals,Terminal block 2.5 mm2 feed-through grey,[Make],[Part no.],120,ea,,,[Supplier],1,CP-01,X1-X4,,,No,
25,Terminals,Fused terminal block 5x20 mm,[Make],[Part no.],16,ea,,,[Supplier],1,CP-01,,,,No,Digital inputs
26,Terminals,End plate and end stop set,[Make],[Part no.],12,ea,,,[Supplier],1,CP-01,,,,No,
27,Field,Radar level transmitter 4-20 mA HART,[Make],[Part no.],1,ea,,,[Supplier],8,TK-101,LT-101,,,No,
28,Field,Magnetic flowmeter DN80,[Make],[Part no.],1,ea,,,[Supplier],10,Feed line,FT-101,,,No,
29,Field,Pressure transmitter 0-10 bar(g),[Make],[Part no.],1,ea,,,[Supplier],6,P-101 discharge,PT-101,,,No,
30,Field,Solenoid valve 24 V DC with limit switch box,[Make],[Part no.],1,ea,,,[Supplier],6,Feed line,XV-101,,,No,
`;

export const bom: DocumentTemplate = {
  slug: "bom-bill-of-materials",
  title: "Bill of Materials",
  abbr: "BOM",
  category: "Registers",
  summary: "Every part in the panel and in the field, with manufacturer, part number and quantity.",
  files: [csvFile("BOM.csv", BOM)],
};
