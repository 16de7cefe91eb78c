import type { DocumentTemplate } from "../documentTemplate";
import { csvFile, markdownFile } from "../headerBlock";

const ALARM_LIST = `
Alarm Tag,Message Text,Source Tag,Trigger Condition,Priority,Consequence of Inaction,Time to Respond,Operator Action,Class,Deadband,On Delay s,Off Delay s,Auto Ack,Suppressed When,Rationalised By,Date
LT-101-HH,Tank TK-101 level high-high,LT-101,> 90 %,High,Tank overflow to bund,< 5 min,Confirm XV-101 closed; check downstream demand,Process,2 %,2,5,No,Plant in Off,,
LT-101-H,Tank TK-101 level high,LT-101,> 80 %,Low,Approaching trip,< 30 min,Reduce inlet or increase transfer,Process,2 %,10,10,No,Plant in Off,,
LT-101-L,Tank TK-101 level low,LT-101,< 20 %,Low,Approaching pump trip,< 30 min,Check feed supply,Process,2 %,10,10,No,Plant in Off,,
LT-101-LL,Tank TK-101 level low-low,LT-101,< 10 %,High,Pump runs dry,< 5 min,Confirm P-101 stopped; restore feed,Process,2 %,2,5,No,Plant in Off,,
FT-101-DEV,Transfer flow deviation,FT-101,|PV - SP| > 10 %,Medium,Downstream unit starved,< 15 min,Check FCV-101 and strainer,Process,1 %,60,10,No,Sequence not in step 20,,
PT-101-HH,P-101 discharge pressure high-high,PT-101,> 8 bar(g),High,Pipe or seal failure,< 5 min,Check discharge valve line-up,Process,0.2 bar,1,5,No,P-101 stopped,,
P-101-FLT,P-101 drive fault,P-101-FLT,Fault contact open,Medium,No transfer,< 15 min,Read drive fault code; reset at drive,Equipment,-,0,0,No,Isolator off,,
XV-101-FTO,XV-101 failed to open,XV-101-ZSO,Not open 10 s after command,Medium,No feed,< 15 min,Check air supply and solenoid,Equipment,-,10,0,No,-,,
AT-101-HH,Feed turbidity high-high,AT-101,> 10 NTU,High,Off-spec product,< 10 min,Confirm inlet closed; sample feed,Quality,0.5 NTU,60,60,No,Analyser in calibration,,
COMMS-01,Remote I/O communications lost,COMMS-01,Watchdog expired,High,Loss of control of field devices,< 5 min,Check network switch and remote rack,System,-,1,5,No,-,,
CP-01-TH,Panel CP-01 temperature high,TSH-CP01,> 45 degC,Low,Electronics ageing and trips,< 2 h,Check fans and filters,System,-,30,60,No,-,,
`;

export const alarmRationalisation: DocumentTemplate = {
  slug: "alarm-rationalisation",
  title: "Alarm List and Rationalisation Record",
  abbr: "ALM",
  category: "Registers",
  summary: "Every alarm, why it exists, what the operator should do about it, and how quickly.",
  files: [
    csvFile("Alarm-List.csv", ALARM_LIST),
    markdownFile(
      "Alarm-Rationalisation.md",
      "Alarm Rationalisation Record",
      "ALM",
      `
## Why this document exists

An alarm is a call for an operator to act. An alarm that needs no action, or that arrives with ten others, trains operators to ignore alarms. This record shows that every alarm in the alarm list was questioned, justified and given a priority, an action and a response time.

Each alarm must answer three questions:

1. What is the consequence if the operator does nothing?
2. What exactly should the operator do?
3. How long do they have to do it?

## Priority assignment

| Consequence of inaction | Under 5 min | 5 to 30 min | Over 30 min |
|---|---|---|---|
| Injury or environmental release | High | High | Medium |
| Plant damage or lost batch | High | Medium | Low |
| Reduced quality or efficiency | Medium | Low | Low |
| No real consequence | Not an alarm | Not an alarm | Not an alarm |

## Performance targets

| Measure | Target |
|---|---|
| Alarms per operator per hour, steady operation | Fewer than 6 |
| Alarms in the 10 minutes after an upset | Fewer than 10 |
| Priority split High / Medium / Low | About 5 % / 15 % / 80 % |
| Standing alarms at any time | Fewer than 5 |
| Chattering alarms | None |

## Rationalisation session record

| Date | Participants | Alarms reviewed | Added | Removed | Changed |
|---|---|---|---|---|---|
| {{DATE}} | [Operations, process, controls] | | | | |
| | | | | | |

## Chattering and stale alarms

- An alarm that sounds more than three times in one minute is chattering: widen its deadband or add an on-delay, and record the change here.
- An alarm standing for more than 24 hours is stale: either the plant has a problem nobody is fixing or the alarm is wrong. Review it at the next session.
- Suppression by plant state (for example, low flow while the pump is stopped) is preferred over shelving.
`,
    ),
  ],
};
