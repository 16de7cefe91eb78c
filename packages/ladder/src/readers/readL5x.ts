// The L5X reader: ladder routines of a Studio 5000 export read into one program.

import type { LadderProgram, LadderTag, Rung, TagType } from "../model/program";
import { withUniqueIds } from "../model/uniqueIds";
import { type ConversionNote, note } from "../convert/conversionNote";
import { readRungText } from "./readRungText";
import { type ReaderResult, declareUsedNames, plural, listedNames } from "./readerResult";
import {
  type XmlElementLike,
  type XmlParser,
  doctypeRefusal,
  elementsNamed,
  parseXml,
  trimmedText,
} from "./xmlDocument";

const l5xTypes: Readonly<Record<string, TagType>> = {
  BOOL: "BOOL",
  DINT: "INT",
  INT: "INT",
  SINT: "INT",
  TIMER: "TIMER",
  COUNTER: "COUNTER",
};

/** Reads an L5X export's text with the given XML parser. */
export function readL5x(text: string, parser: XmlParser): ReaderResult {
  const parsed = parseXml(text, parser);
  if (!parsed.ok) {
    return {
      error:
        parsed.reason === "doctype" ? doctypeRefusal : "That file is not valid XML. Export it again from Studio 5000.",
    };
  }
  const root = elementsNamed(parsed.doc.documentElement as XmlElementLike, "RSLogix5000Content", true)[0];
  if (root === undefined) {
    return {
      error:
        "That is not an L5X export. In Studio 5000, right click the program or the controller and choose Export, which writes a .L5X file.",
    };
  }
  let counter = 0;
  const nextElementId = (): string => `el${++counter}`;
  const notes: ConversionNote[] = [];
  const revision = root.getAttribute("SchemaRevision");
  const target = root.getAttribute("TargetName");
  const projectWhere = target || "Project";
  notes.push(
    note(
      "info",
      projectWhere,
      `Read from an L5X export${revision ? `, schema revision ${revision}` : ""}. Ladder came across as logic; rung layout, cross references and the controller's hardware tree are not part of what KIRV models.`,
    ),
  );

  const tags: LadderTag[] = [];
  const taken = new Set<string>();
  for (const el of elementsNamed(root, "Tag")) {
    const name = el.getAttribute("Name");
    if (!name || taken.has(name)) continue;
    const dataType = el.getAttribute("DataType");
    const type = dataType === null ? undefined : l5xTypes[dataType.toUpperCase()];
    if (type === undefined) {
      notes.push(
        note(
          "warning",
          "Tags",
          `${name} is a ${dataType ?? "type KIRV does not have"} and was left out rather than converted to something close.`,
        ),
      );
      continue;
    }
    taken.add(name);
    const comment = trimmedText(elementsNamed(el, "Description")[0]);
    tags.push(comment ? { name, type, value: 0, comment } : { name, type, value: 0 });
  }

  const routines = elementsNamed(root, "Routine");
  if (routines.length > 1) {
    notes.push(
      note(
        "warning",
        projectWhere,
        `The export has ${routines.length} routines. They were read in order into one program, because KIRV has a single rung list; the routine each rung came from is in its comment.`,
      ),
    );
  }
  const rungs: Rung[] = [];
  for (const routine of routines) {
    const routineName = routine.getAttribute("Name") || "Routine";
    const type = routine.getAttribute("Type");
    if (type !== null && type.toUpperCase() !== "RLL") {
      notes.push(
        note(
          "manual",
          routineName,
          `${routineName} is ${type}, not ladder, and was skipped. KIRV reads ladder routines only.`,
        ),
      );
      continue;
    }
    elementsNamed(routine, "Rung").forEach((rungEl, i) => {
      const where = `${routineName}, rung ${i + 1}`;
      const raw = trimmedText(elementsNamed(rungEl, "Text")[0]);
      if (raw === "") return;
      const body = raw.replace(/;\s*$/, "");
      const read = readRungText(body, where, notes, nextElementId);
      if (read.outputs.length === 0 && read.branches.every((leg) => leg.length === 0)) {
        notes.push(note("manual", where, "Nothing in this rung could be read, so it came across empty."));
      }
      const comment = trimmedText(elementsNamed(rungEl, "Comment")[0]);
      rungs.push({
        id: `r${++counter}`,
        comment: comment ? `${routineName}: ${comment}` : routineName,
        branches: read.branches,
        outputs: read.outputs,
      });
    });
  }
  if (rungs.length === 0) {
    return {
      error:
        "No ladder rungs were found in that export. If the project is Structured Text or Function Block, KIRV cannot read it yet.",
    };
  }
  declareUsedNames(
    rungs,
    tags,
    (tag) => {
      const dot = tag.indexOf(".");
      return dot >= 0 ? tag.slice(0, dot) : tag;
    },
    notes,
    (names) => {
      const p = plural(names.length);
      return note(
        "warning",
        "Tags",
        `${names.length} tag${p.s} used by the logic but not declared in the export, so ${p.it} created as BOOL: ${listedNames(names)}. Exporting the whole controller rather than one routine avoids this.`,
      );
    },
  );
  const program: LadderProgram = { name: target || "Imported program", rungs, tags, scanMs: 100 };
  return { program: withUniqueIds(program), notes };
}
