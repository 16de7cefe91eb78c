import type { DocumentTemplate } from "../documentTemplate";
import { markdownFile } from "../headerBlock";

export const riskAssessment: DocumentTemplate = {
  slug: "machinery-risk-assessment",
  title: "Machinery Risk Assessment and Safety Requirements",
  abbr: "RA",
  category: "Safety",
  summary: "Hazard by hazard: what could hurt someone, how likely, and what performance level the protection needs.",
  files: [
    markdownFile(
      "Risk-Assessment.md",
      "Machinery Risk Assessment",
      "RA",
      `
## 1. Machine limits

| Limit | Description |
|---|---|
| Intended use | [What the machine is for, what it processes, at what rate] |
| Reasonably foreseeable misuse | [For example, clearing a blockage with the machine running] |
| Space limits | [Footprint, access sides, clearances] |
| Time limits | [Design life, service intervals] |
| Users | Trained operators, maintenance technicians, cleaners |

## 2. Lifecycle phases assessed

- Transport, installation and commissioning
- Normal operation and setting
- Cleaning, maintenance and fault finding
- Decommissioning and disposal

## 3. Hazard identification and risk estimation

Severity S1 slight (reversible) or S2 serious (irreversible or death); frequency F1 seldom or F2 frequent; possibility of avoidance P1 possible or P2 scarcely possible. The required performance level PLr follows from S, F and P.

| Ref | Hazard | Phase | Who | S | F | P | PLr |
|---|---|---|---|---|---|---|---|
| H-01 | Entanglement in pump coupling P-101 | Maintenance | Technician | S2 | F1 | P2 | c |
| H-02 | Contact with live parts in CP-01 | Fault finding | Technician | S2 | F1 | P1 | b |
| H-03 | Overflow of TK-101, slip hazard | Operation | Operator | S1 | F2 | P1 | b |
| H-04 | Unexpected start-up during cleaning | Cleaning | Cleaner | S2 | F2 | P2 | d |

## 4. Protective measures

| Ref | Inherently safe design | Guarding and protective devices | Information for use |
|---|---|---|---|
| H-01 | Coupling inside fixed guard | Guard needs a tool to remove | Warning label on guard |
| H-02 | Finger-safe terminals | Door-interlocked isolator | Panel warning label |
| H-03 | Overflow to bund | High-high level trip C-02 | Alarm response guide |
| H-04 | - | Lockable isolator, safety-rated stop | Lock-out procedure |

## 5. Safety functions

| SF | Function | Initiated by | Action | PLr | Category | Achieved PL |
|---|---|---|---|---|---|---|
| SF-01 | Emergency stop | HS-101 | Stop category 0 of all drives | d | 3 | [ ] |
| SF-02 | Safe torque off P-101 | Isolator auxiliary | Removes torque | d | 3 | [ ] |
| SF-03 | Level high-high trip | LT-101 | Close XV-101 | b | 1 | [ ] |

## 6. Safety distances

| Guard or device | Approach | Stopping time s | Required distance mm | Installed distance mm |
|---|---|---|---|---|
| [Interlocked door] | [Reach through opening] | [ ] | [ ] | [ ] |

## 7. Residual risk

| Ref | Residual risk | Communicated by |
|---|---|---|
| H-01 | Hot pump casing after running | Label and O&M manual section 1 |
| [Ref] | [Risk] | [Label, manual, training] |

## 8. Validation

| SF | Validation test | Expected result | Result | Date | Signed |
|---|---|---|---|---|---|
| SF-01 | Press HS-101 with P-101 running | P-101 stops; restart needs reset | | | |
| SF-02 | Open isolator with drive enabled | STO active, no torque | | | |
| SF-03 | Simulate LT-101 at 91 % | XV-101 closes within 2 s | | | |
`,
    ),
  ],
};
