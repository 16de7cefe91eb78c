// Deciding what a file picked as a conversion source is, and reading it.

import type { LadderProgram } from "../model/program";
import type { ConversionNote } from "../convert/conversionNote";
import { readL5x } from "../readers/readL5x";
import { readPlcopen } from "../readers/readPlcopen";
import { type ReaderResult, isReaderError } from "../readers/readerResult";
import type { XmlParser } from "../readers/xmlDocument";
import { importProjectFile } from "./projectFile";
import { extensionOf, proprietaryFormats } from "./proprietaryFormats";

export type SourceFormat = "Rockwell L5X" | "PLCopen XML" | "KIRV JSON";

export type SourceResult =
  | { readonly ok: false; readonly error: string; readonly remedy?: string }
  | {
      readonly ok: true;
      readonly name: string;
      readonly program: LadderProgram;
      readonly notes: readonly ConversionNote[];
      readonly format: SourceFormat;
    };

function withoutLastExtension(name: string): string {
  const dot = name.lastIndexOf(".");
  return dot < 0 ? name : name.slice(0, dot);
}

function fromReader(result: ReaderResult, fileName: string, format: SourceFormat): SourceResult {
  if (isReaderError(result)) return { ok: false, error: result.error };
  return {
    ok: true,
    name: result.program.name || withoutLastExtension(fileName),
    program: result.program,
    notes: result.notes,
    format,
  };
}

function looksLikePlcopen(head: string): boolean {
  const lower = head.toLowerCase();
  if (lower.includes("www.plcopen.org/xml/tc6")) return true;
  const project = /<project[\s>]/g;
  for (let m = project.exec(lower); m !== null; m = project.exec(lower)) {
    if (lower.slice(m.index + m[0].length, m.index + m[0].length + 400).includes("<pou")) return true;
  }
  return false;
}

/** Reads a picked file as an L5X export, a PLCopen file or a program file, or refuses it with advice. */
export function readSourceFile(name: string, text: string, parser: XmlParser): SourceResult {
  const ext = extensionOf(name);
  const vendor = proprietaryFormats.find((f) => f.extensions.includes(ext));
  if (vendor) {
    return {
      ok: false,
      error: `${name} is ${vendor.what}, which is a proprietary project file rather than an export. KIRV does not open those.`,
      remedy: vendor.remedy,
    };
  }
  const head = text.slice(0, 4000);
  if (head.toLowerCase().includes("<rslogix5000content") || ext === ".l5x") {
    return fromReader(readL5x(text, parser), name, "Rockwell L5X");
  }
  if (looksLikePlcopen(head) || ext === ".xml") {
    return fromReader(readPlcopen(text, parser), name, "PLCopen XML");
  }
  if (ext === ".l5k") {
    return {
      ok: false,
      error: "L5K is the older ASCII export and KIRV does not read it yet.",
      remedy: "In Studio 5000, export as .L5X instead. Same menu, and it is the XML form of the same information.",
    };
  }
  const imported = importProjectFile(text);
  if (!imported.ok) return { ok: false, error: imported.error };
  return { ok: true, name: imported.name, program: imported.program, notes: [], format: "KIRV JSON" };
}
