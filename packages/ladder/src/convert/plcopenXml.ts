// PLCopen TC6 XML (version 2.01): one pou per routine, each carrying its routine's
// Structured Text as the body.

import type { LadderProgram, LadderTag } from "../model/program";
import { routinesOf } from "../model/routines";
import { type ConversionNote, note } from "./conversionNote";
import { stIdentifier, xmlCharacters, xmlEscape } from "./names";
import { type StNames, stNames } from "./stNames";
import { type WrittenText, structuredText } from "./structuredText";

export const tc6Namespace = "http://www.plcopen.org/xml/tc6_0201";
export const xhtmlNamespace = "http://www.w3.org/1999/xhtml";

/** XML text: escaped, and without the characters XML cannot carry. */
function xmlText(text: string): string {
  return xmlEscape(xmlCharacters(text));
}

/** UTC time as year-month-day "T" hours:minutes:seconds, without fraction or zone. */
export function plcopenTimestamp(now: Date): string {
  return now.toISOString().slice(0, 19);
}

function variableLine(tag: LadderTag, names: StNames): string {
  const type = tag.type === "BOOL" ? "BOOL" : "INT";
  const doc = tag.comment
    ? `<documentation><xhtml xmlns="${xhtmlNamespace}">${xmlText(tag.comment)}</xhtml></documentation>`
    : "";
  return `          <variable name="${xmlEscape(names.tag(tag.name) ?? stIdentifier(tag.name))}"><type><${type} /></type>${doc}</variable>`;
}

/** The program as a TC6 project; `now` gives the creation and modification time. */
export function plcopenXml(program: LadderProgram, now: Date): WrittenText {
  const notes: ConversionNote[] = [
    ...structuredText(program, "st").notes,
    note(
      "warning",
      program.name,
      "The body is written as Structured Text inside the PLCopen file, not as graphical ladder. TC6 can carry ladder geometry, but vendor support for that part is inconsistent enough that an ST body imports more reliably.",
    ),
  ];
  const ts = plcopenTimestamp(now);
  const tags: readonly LadderTag[] = Array.isArray(program.tags) ? program.tags : [];
  const lines = [
    `<?xml version="1.0" encoding="utf-8"?>`,
    `<project xmlns="${tc6Namespace}">`,
    `  <fileHeader companyName="KIRV" productName="KIRV Convert" productVersion="1"`,
    `              creationDateTime="${ts}" />`,
    `  <contentHeader name="${xmlText(String(program.name ?? ""))}" modificationDateTime="${ts}">`,
    "    <coordinateInfo>",
    `      <fbd><scaling x="1" y="1" /></fbd>`,
    `      <ld><scaling x="1" y="1" /></ld>`,
    `      <sfc><scaling x="1" y="1" /></sfc>`,
    "    </coordinateInfo>",
    "  </contentHeader>",
    "  <types>",
    "    <dataTypes />",
    "    <pous>",
  ];
  const names = stNames(program);
  const declared = tags.filter((tag, i) => tags.findIndex((other) => other.name === tag.name) === i);
  for (const routine of routinesOf(program)) {
    const body = structuredText(program, "st", routine).text;
    lines.push(
      `    <pou name="${xmlEscape(names.routine(routine.name))}" pouType="program">`,
      "      <interface>",
      "        <localVars>",
      ...declared.map((tag) => variableLine(tag, names)),
      "        </localVars>",
      "      </interface>",
      "      <body>",
      `        <ST><xhtml xmlns="${xhtmlNamespace}">${xmlText(body)}</xhtml></ST>`,
      "      </body>",
      "    </pou>",
    );
  }
  lines.push("    </pous>", "  </types>", "  <instances><configurations /></instances>", "</project>", "");
  return { text: lines.join("\n"), notes };
}
