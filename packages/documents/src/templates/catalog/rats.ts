import type { DocumentTemplate } from "../documentTemplate";
import { csvFile } from "../headerBlock";

const RATS = `
Tag,Service,Instrument Type,Signal,Cal Range Low,Cal Range High,Units,Normal Operating Low,Normal Operating High,LL Trip,L Alarm,H Alarm,HH Trip,Deadband,Delay s,LL Priority,L Priority,H Priority,HH Priority,Trip Action,Cause Ref,Calibrated By,Cal Date,Cal Due,Cert No
LT-101,Buffer tank TK-101 level,Radar,4-20 mA HART,0,100,%,30,70,10,20,80,90,2,2,High,Low,Low,High,LL stops P-101; HH closes XV-101,C-01 C-02,,,,
FT-101,Raw water feed flow,Magnetic flowmeter,4-20 mA HART,0,50,m3/h,10,40,,5,45,,1,10,,Low,Low,,None,,,,,
PT-101,P-101 discharge pressure,Gauge pressure,4-20 mA,0,10,bar(g),2,5,,1,6,8,0.2,1,,Low,Medium,High,HH stops P-101,C-04,,,,
TT-101,Feed water temperature,RTD PT100,4-wire,0,100,degC,10,30,,5,40,,1,30,,Low,Low,,None,,,,,
AT-101,Feed water turbidity,Turbidity analyser,4-20 mA,0,20,NTU,0,2,,,5,10,0.5,60,,,Medium,High,HH closes XV-101,C-05,,,,
`;

export const rats: DocumentTemplate = {
  slug: "rats-range-alarm-trip-schedule",
  title: "Range, Alarm and Trip Schedule",
  abbr: "RATS",
  category: "Registers",
  summary: "Every instrument's range and every limit set against it, on one page.",
  files: [csvFile("RATS.csv", RATS)],
};
