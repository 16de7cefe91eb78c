import type { DocumentTemplate } from "../documentTemplate";
import { markdownFile } from "../headerBlock";

export const omManual: DocumentTemplate = {
  slug: "om-manual",
  title: "Operation and Maintenance Manual",
  abbr: "O&M",
  category: "Handover",
  summary: "How to run it, how to fix it, written for the people who will do both at 3 am.",
  files: [
    markdownFile(
      "OM-Manual.md",
      "Operation and Maintenance Manual",
      "O&M",
      `
## 1. Safety information

> Isolate and lock off before opening any panel or guard. The emergency stop is not an isolator.

- Panel CP-01 contains 400 V AC. Only qualified electricians open it live.
- The pump casing can be hot after running.
- [Add site-specific hazards from the risk assessment.]

## 2. System description

The system draws raw water into tank TK-101 and transfers it with pump P-101 to the treatment unit at a flow the operator sets. See the Control Narrative for the full description.

## 3. Operating instructions

### Starting

1. Check no trips are active on the alarm screen; reset any that have cleared.
2. Select Auto on the overview screen.
3. Enter the flow setpoint and press Start.

### Stopping

1. Press Stop. The pump ramps down and the valves close.
2. For a long stop, select Off and isolate P-101.

## 4. Alarm response guide

| Alarm | Meaning | What to do |
|---|---|---|
| LT-101-HH | Tank nearly overflowing, inlet closed | Check downstream is taking flow; reset when level falls |
| LT-101-LL | Tank nearly empty, pump stopped | Check feed supply and XV-101 |
| P-101-FLT | Drive has tripped | Read the code on the drive display; see section 5 |
| COMMS-01 | Controller lost the remote rack | Check the network switch lights in CP-01 |

## 5. Fault finding

| Symptom | Likely cause | Check |
|---|---|---|
| Pump will not start | Interlock active | Alarm screen, interlock faceplate |
| Flow unstable | Air in line or worn valve | Vent line, stroke FCV-101 |
| Level reading frozen | Transmitter fault or wiring | Local display, 4-20 mA at X3:3 |

## 6. Routine maintenance

| Task | Interval | Tools and parts |
|---|---|---|
| Clean fan filters | 3 months | Replacement filter mats |
| Inspect cable glands and terminals | 12 months | Torque screwdriver |
| Calibrate transmitters | 12 months | Loop calibrator |

## 7. Parts and consumables

| Item | Part number | Supplier | Stock held |
|---|---|---|---|
| Fan filter mat | [Part no.] | [Supplier] | 4 |
| Fuse 2 A 5x20 | [Part no.] | [Supplier] | 10 |
| [Item] | [Part no.] | [Supplier] | [Qty] |
`,
    ),
  ],
};
