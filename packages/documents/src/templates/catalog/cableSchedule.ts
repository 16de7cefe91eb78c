import type { DocumentTemplate } from "../documentTemplate";
import { csvFile } from "../headerBlock";

const CABLE_SCHEDULE = `
Cable Ref,Type,Cores,CSA mm2,Screen,From,From Terminal,From Gland,To,To Terminal,To Gland,Length m,Route,Segregation,Function,Voltage,Continuity Test,Insulation Test,Tested By,Date,Notes
C-101,Instrument pair,2,1.0,Overall,FT-101,+/-,M20,CP-01,X3:1-2,G01,45,Tray T1,Instrument,FT-101 signal,24 V DC,,,,,Screen earthed at panel only
C-102,Instrument pair,2,1.0,Overall,LT-101,+/-,M20,CP-01,X3:3-4,G02,30,Tray T1,Instrument,LT-101 signal,24 V DC,,,,,
C-103,Instrument pair,2,1.0,Overall,PT-101,+/-,M20,CP-01,X3:5-6,G03,25,Tray T1,Instrument,PT-101 signal,24 V DC,,,,,
C-104,Instrument quad,4,1.0,Overall,TT-101,1-4,M20,CP-01,X3:7-10,G04,40,Tray T1,Instrument,TT-101 RTD,24 V DC,,,,,
C-105,Instrument pair,2,1.0,Overall,AT-101,+/-,M20,CP-01,X3:11-12,G05,50,Tray T1,Instrument,AT-101 signal,24 V DC,,,,,
C-106,Instrument pair,2,1.0,Overall,FCV-101,+/-,M20,CP-01,X4:1-2,G06,35,Tray T1,Instrument,FCV-101 position demand,24 V DC,,,,,
C-107,VSD motor cable,4,4.0,Overall,CP-01,U/V/W/PE,M32 EMC,P-101 motor,U/V/W/PE,M32 EMC,28,Tray T2,Power,P-101 motor supply,400 V AC,,,,,EMC glands both ends
C-108,Multicore control,7,1.5,None,XV-101 switch box,1-4,M20,CP-01,X1:1-2,G07,32,Tray T3,Control,XV-101 limit switches,24 V DC,,,,,3 spare cores
C-109,Control,4,1.5,None,HS-101,11-12/21-22,M20,CP-01,X1:5-6,G08,20,Tray T3,Control,Emergency stop dual channel,24 V DC,,,,,
C-110,Control,3,1.5,None,CP-01,X2:1-2,G09,XV-101 solenoid,1/2/PE,M20,32,Tray T3,Control,XV-101 solenoid,24 V DC,,,,,
C-111,Power,5,10,None,MCC-01,Feeder 7,M32,CP-01,Q0,G10,60,Tray T2,Power,Panel incoming supply,400 V AC,,,,,
C-112,Data,Cat6 S/FTP,-,Overall,CP-01,Switch port 1,M25,Control room,Patch panel 12,-,80,Tray T4,Data,Plant network uplink,-,,,,,Certified test report required
C-113,Power,3,2.5,None,CP-01,F3,G11,Beacon XA-101,L/N/PE,M20,15,Tray T3,Control,Beacon and horn supply,24 V DC,,,,,
C-114,Instrument pair,2,1.0,Overall,CP-01,X3:13-14,G12,JB-01,1-2,M20,40,Tray T1,Instrument,Spare pair to junction box,24 V DC,,,,,Spare
`;

export const cableSchedule: DocumentTemplate = {
  slug: "cable-schedule",
  title: "Cable Schedule",
  abbr: "CS",
  category: "Registers",
  summary: "Every cable, from which gland to which terminal, with type, cores, length and route.",
  files: [csvFile("Cable-Schedule.csv", CABLE_SCHEDULE)],
};
