import { describe, expect, it } from "vitest";
import { convertProgram, workedExamples } from "../../src/index";

const example = (key: string) => workedExamples.find((e) => e.key === key)!.program;
const when = { now: new Date(Date.UTC(2024, 4, 1, 9, 30, 0, 123)) };
const header = ["(* Converted from KIRV ladder by KIRV Convert.", "   IEC 61131-3 Structured Text. *)", ""];
const geometry =
  "Ladder geometry does not survive this conversion. The logic is preserved exactly; the physical order of contacts and the branch drawing are not, because Structured Text has no way to express them.";

describe("Structured Text of the worked examples", () => {
  it("motor seal-in", () => {
    const result = convertProgram(example("motor-seal-in"), "st");
    expect(result.text).toBe(
      [
        ...header,
        "PROGRAM Main",
        "VAR",
        "  Start_PB : BOOL; (* Momentary start button *)",
        "  Stop_PB : BOOL; (* NC, 1 means healthy *)",
        "  EStop_OK : BOOL; (* NC, 1 means healthy *)",
        "  Motor : BOOL; (* Motor contactor *)",
        "END_VAR",
        "",
        "  (* Start latches; the second branch is the seal-in that holds it on. *)",
        "  Motor := ((Start_PB AND Stop_PB AND EStop_OK) OR (Motor AND Stop_PB AND EStop_OK));",
        "",
        "END_PROGRAM",
        "",
      ].join("\n"),
    );
    expect(result.notes).toEqual([{ severity: "info", where: "Motor start/stop with seal-in", message: geometry }]);
    expect(result.filename).toBe("Motor_start_stop_with_seal_in.st");
  });

  it("tank level", () => {
    expect(convertProgram(example("tank-level"), "st").text).toBe(
      [
        ...header,
        "PROGRAM Main",
        "VAR",
        "  Level : INT := 0; (* Tank level, 0-100% *)",
        "  High_Alarm : BOOL;",
        "  Low_Alarm : BOOL;",
        "  Pump : BOOL;",
        "END_VAR",
        "",
        "  (* Above 80% sets the alarm. *)",
        "  IF (Level > 80) THEN",
        "    High_Alarm := TRUE;",
        "  END_IF;",
        "",
        "  (* It only clears below 75%, that gap is the hysteresis that stops chatter. *)",
        "  IF (Level < 75) THEN",
        "    High_Alarm := FALSE;",
        "  END_IF;",
        "",
        "  (* Low alarm below 15%. *)",
        "  Low_Alarm := (Level < 15);",
        "",
        "  (* Pump runs on low alarm, and stops once the high alarm trips. *)",
        "  Pump := (Low_Alarm AND NOT High_Alarm);",
        "",
        "END_PROGRAM",
        "",
      ].join("\n"),
    );
  });

  it("bottle counter, with the counter as an instance, its done bit and reset written against it", () => {
    const result = convertProgram(example("bottle-counter"), "st");
    expect(result.text).toBe(
      [
        ...header,
        "PROGRAM Main",
        "VAR",
        "  Photocell : BOOL; (* One pulse per bottle *)",
        "  Reset_PB : BOOL;",
        "  Batch_Done : BOOL;",
        "  (* Instances created by the conversion *)",
        "  BatchCount : CTU;",
        "END_VAR",
        "",
        "  (* Counts on each rising edge of the photocell. *)",
        "  BatchCount(CU := Photocell, PV := 12);",
        "",
        "  (* Batch complete when the counter reaches its preset. *)",
        "  Batch_Done := BatchCount.Q;",
        "",
        "  (* Clear the counter to start the next batch. *)",
        "  IF Reset_PB THEN",
        "    BatchCount(R := TRUE);",
        "    BatchCount(R := FALSE);",
        "  END_IF;",
        "",
        "END_PROGRAM",
        "",
      ].join("\n"),
    );
    expect(result.notes.map((n) => [n.severity, n.where])).toEqual([
      ["info", "Count 12 bottles, then flag the batch"],
      ["warning", "Main, rung 3"],
    ]);
    expect(result.notes[1]?.message).toMatch(
      /^RES on BatchCount became a call of BatchCount with R set and then cleared/,
    );
  });

  it("SCL differs from ST only in its two header lines", () => {
    for (const e of workedExamples) {
      const st = convertProgram(e.program, "st");
      const scl = convertProgram(e.program, "scl");
      const sclLines = scl.text.split("\n");
      expect(sclLines.slice(0, 2)).toEqual([
        "// Converted from KIRV ladder by KIRV Convert.",
        "// Siemens SCL. Timer and counter calls follow the S7 IEC library.",
      ]);
      expect(sclLines.slice(2)).toEqual(st.text.split("\n").slice(2));
      expect(scl.notes).toEqual(st.notes);
      expect(scl.filename).toBe(st.filename.replace(/\.st$/, ".scl"));
    }
  });
});

describe("neutral text of the worked examples", () => {
  it.each([
    [
      "motor-seal-in",
      [
        "(* Routine: Main *)",
        "(* Start latches; the second branch is the seal-in that holds it on. *)",
        "[XIC(Start_PB)XIC(Stop_PB)XIC(EStop_OK),XIC(Motor)XIC(Stop_PB)XIC(EStop_OK)]OTE(Motor);",
        "",
      ],
    ],
    [
      "conveyor-timer",
      [
        "(* Routine: Main *)",
        "(* Latch the conveyor. RunTimer.DN drops it out when the time is up. *)",
        "[XIC(Start_PB)XIC(Stop_PB)XIO(RunTimer.DN),XIC(Conveyor)XIC(Stop_PB)XIO(RunTimer.DN)]OTE(Conveyor);",
        "(* The timer runs only while the conveyor does. *)",
        "XIC(Conveyor)TON(RunTimer,10000,0);",
        "",
      ],
    ],
    [
      "bottle-counter",
      [
        "(* Routine: Main *)",
        "(* Counts on each rising edge of the photocell. *)",
        "XIC(Photocell)CTU(BatchCount,12,0);",
        "(* Batch complete when the counter reaches its preset. *)",
        "XIC(BatchCount.DN)OTE(Batch_Done);",
        "(* Clear the counter to start the next batch. *)",
        "XIC(Reset_PB)RES(BatchCount);",
        "",
      ],
    ],
    [
      "tank-level",
      [
        "(* Routine: Main *)",
        "(* Above 80% sets the alarm. *)",
        "GRT(Level,80)OTL(High_Alarm);",
        "(* It only clears below 75%, that gap is the hysteresis that stops chatter. *)",
        "LES(Level,75)OTU(High_Alarm);",
        "(* Low alarm below 15%. *)",
        "LES(Level,15)OTE(Low_Alarm);",
        "(* Pump runs on low alarm, and stops once the high alarm trips. *)",
        "XIC(Low_Alarm)XIO(High_Alarm)OTE(Pump);",
        "",
      ],
    ],
  ])("%s", (key, lines) => {
    const result = convertProgram(example(key), "neutral");
    expect(result.text).toBe(lines.join("\n"));
    expect(result.notes).toEqual([
      {
        severity: "info",
        where: example(key).name,
        message:
          "Neutral text keeps the ladder shape, branches included. Tag names come across as written, so create them in the target project first or the import will complain about undefined tags.",
      },
    ]);
  });
});

describe("PLCopen XML of a worked example", () => {
  it("wraps the routine's Structured Text in the TC6 frame, stamped with the given time", () => {
    const program = example("conveyor-timer");
    const result = convertProgram(program, "plcopen", when);
    const st = convertProgram(program, "st")
      .text.replace(/&/g, "&amp;")
      .replace(/</g, "&lt;")
      .replace(/>/g, "&gt;")
      .replace(/"/g, "&quot;");
    const xhtml = "http://www.w3.org/1999/xhtml";
    expect(result.text).toBe(
      [
        `<?xml version="1.0" encoding="utf-8"?>`,
        `<project xmlns="http://www.plcopen.org/xml/tc6_0201">`,
        `  <fileHeader companyName="KIRV" productName="KIRV Convert" productVersion="1"`,
        `              creationDateTime="2024-05-01T09:30:00" />`,
        `  <contentHeader name="Conveyor runs for 10 seconds" modificationDateTime="2024-05-01T09:30:00">`,
        `    <coordinateInfo>`,
        `      <fbd><scaling x="1" y="1" /></fbd>`,
        `      <ld><scaling x="1" y="1" /></ld>`,
        `      <sfc><scaling x="1" y="1" /></sfc>`,
        `    </coordinateInfo>`,
        `  </contentHeader>`,
        `  <types>`,
        `    <dataTypes />`,
        `    <pous>`,
        `    <pou name="Main" pouType="program">`,
        `      <interface>`,
        `        <localVars>`,
        `          <variable name="Start_PB"><type><BOOL /></type></variable>`,
        `          <variable name="Stop_PB"><type><BOOL /></type><documentation><xhtml xmlns="${xhtml}">NC</xhtml></documentation></variable>`,
        `          <variable name="Conveyor"><type><BOOL /></type></variable>`,
        `          <variable name="RunTimer"><type><INT /></type><documentation><xhtml xmlns="${xhtml}">10 s</xhtml></documentation></variable>`,
        `        </localVars>`,
        `      </interface>`,
        `      <body>`,
        `        <ST><xhtml xmlns="${xhtml}">${st}</xhtml></ST>`,
        `      </body>`,
        `    </pou>`,
        `    </pous>`,
        `  </types>`,
        `  <instances><configurations /></instances>`,
        `</project>`,
        ``,
      ].join("\n"),
    );
    expect(st).toContain("  RunTimer : TON;");
    expect(result.filename).toBe("Conveyor_runs_for_10_seconds.xml");
    expect(result.notes.at(-1)).toEqual({
      severity: "warning",
      where: "Conveyor runs for 10 seconds",
      message:
        "The body is written as Structured Text inside the PLCopen file, not as graphical ladder. TC6 can carry ladder geometry, but vendor support for that part is inconsistent enough that an ST body imports more reliably.",
    });
    expect(result.notes.slice(0, -1)).toEqual(convertProgram(program, "st").notes);
  });
});
