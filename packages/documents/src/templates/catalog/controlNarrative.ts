import type { DocumentTemplate } from "../documentTemplate";
import { markdownFile } from "../headerBlock";

export const controlNarrative: DocumentTemplate = {
  slug: "control-narrative",
  title: "Control Narrative",
  abbr: "CN",
  category: "Specification",
  summary: "The process described in prose, loop by loop, for the people who will operate and maintain it.",
  files: [
    markdownFile(
      "Control-Narrative.md",
      "Control Narrative",
      "CN",
      `
## 1. Process overview

[Describe the process in plain words: what the plant does, the main units in order of flow, and what the operator is trying to achieve on a normal shift.]

Raw water enters through inlet valve XV-101 into buffer tank TK-101. Pump P-101 transfers it through flow control valve FCV-101 to the treatment unit.

## 2. Equipment description

| Tag | Equipment | Duty | Notes |
|---|---|---|---|
| TK-101 | Buffer tank, 20 m3 | Holds feed for 30 minutes at design flow | Level LT-101 |
| P-101 | Centrifugal pump, 7.5 kW | Transfer to treatment | VSD driven |
| XV-101 | Inlet valve, fail closed | Isolates feed | Limit switches open and closed |
| FCV-101 | Flow control valve, fail closed | Controls transfer flow | Positioner 4-20 mA |

## 3. Control loops

### FIC-101 transfer flow

- Measured value: FT-101, 0-50 m3/h.
- Final element: FCV-101.
- Action: reverse (more flow closes the valve).
- Setpoint: entered by the operator, limited to 5-45 m3/h.
- Initial tuning: gain 0.8, integral 12 s, no derivative.

### LIC-101 tank level

- Measured value: LT-101, 0-100 %.
- Final element: XV-101 (on/off with hysteresis).
- Opens below 40 %, closes above 70 %.

## 4. Normal operation

1. The operator selects Auto on the overview screen.
2. The inlet valve keeps the tank between 40 % and 70 %.
3. The transfer pump runs while the tank is above 20 % and the downstream unit is ready.
4. The operator adjusts the flow setpoint to match downstream demand.

## 5. Start-up and shutdown

| Situation | Sequence |
|---|---|
| Cold start | Check valve line-up, reset trips, select Auto, confirm flow within 5 minutes |
| Normal stop | Select Off; pump ramps down over 10 s; valves close |
| Emergency stop | All outputs de-energise at once; valves close on spring |

## 6. Upset conditions

| Upset | What the system does | What the operator does |
|---|---|---|
| Low-low tank level | Stops P-101 | Check inlet supply and XV-101 |
| High-high tank level | Closes XV-101 | Check downstream unit is taking flow |
| Flow deviation > 10 % for 60 s | Alarm | Check FCV-101 and strainer |
| Power dip | Controller rides through on UPS | Restart pumps after power is stable |

## 7. Operator responsibilities

- Walk the plant once a shift and record readings on the log sheet.
- Acknowledge every alarm and record the cause of any trip.
- Never bypass an interlock without an approved permit.
- [Add site-specific duties.]
`,
    ),
  ],
};
