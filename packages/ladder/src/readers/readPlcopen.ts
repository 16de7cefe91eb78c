// The PLCopen TC6 XML reader: declared variables of every pou become tags, LD
// bodies become rungs; Structured Text and other bodies are counted and noted.

import type { LadderProgram, LadderTag, Rung, TagType } from "../model/program";
import { withUniqueIds } from "../model/uniqueIds";
import { type ConversionNote, note } from "../convert/conversionNote";
import { childrenNamed, descendantsNamed, isNamed } from "./plcopenElements";
import { type ReaderResult, declareUsedNames, listedNames, plural } from "./readerResult";
import { readLdNetwork } from "./readLdNetwork";
import {
  type XmlElementLike,
  type XmlParser,
  childElements,
  descendants,
  doctypeRefusal,
  parseXml,
  trimmedText,
} from "./xmlDocument";

const plcopenTypes: Readonly<Record<string, TagType>> = {
  BOOL: "BOOL",
  INT: "INT",
  DINT: "INT",
  SINT: "INT",
  UINT: "INT",
  UDINT: "INT",
  WORD: "INT",
  TIME: "TIMER",
  TON: "TIMER",
  TOF: "TIMER",
  TP: "TIMER",
  CTU: "COUNTER",
  CTD: "COUNTER",
  CTUD: "COUNTER",
};

/** The declared type of a variable: a derived type's name, else the type element's own name. */
function variableType(variable: XmlElementLike): string {
  const typeEl = childrenNamed(variable, "type")[0];
  const first = typeEl ? childElements(typeEl)[0] : undefined;
  if (first === undefined) return "";
  const local = first.localName ?? first.nodeName;
  if (local === "derived") return first.getAttribute("name") || "derived";
  return local;
}

/** Reads a PLCopen TC6 XML file's text with the given XML parser. */
export function readPlcopen(text: string, parser: XmlParser): ReaderResult {
  const parsed = parseXml(text, parser);
  if (!parsed.ok) {
    return {
      error:
        parsed.reason === "doctype"
          ? doctypeRefusal
          : "That file is not valid XML. Export it again from your engineering tool.",
    };
  }
  const root = parsed.doc.documentElement as XmlElementLike;
  const all = descendants(root, true);
  const named = (name: string): XmlElementLike[] => all.filter((el) => isNamed(el, name));
  const pous = named("pou");
  if ((root.localName ?? root.nodeName) !== "project" || pous.length === 0) {
    return {
      error: "That is not a PLCopen XML file. In CODESYS, TwinCAT or Automation Studio, export the POU as PLCopen XML.",
    };
  }
  let elementCount = 0;
  let rungCount = 0;
  const counters = { nextElementId: () => `el${++elementCount}`, nextRungId: () => `r${++rungCount}` };
  const name = named("contentHeader")[0]?.getAttribute("name") || "Imported program";
  const product = named("fileHeader")[0]?.getAttribute("productName");
  const notes: ConversionNote[] = [
    note(
      "info",
      name,
      `Read from PLCopen TC6 XML${product ? `, written by ${product}` : ""}. Declared variables and ladder bodies came across; hardware mapping, task configuration and anything vendor specific did not, because they are not part of the interchange.`,
    ),
  ];
  if (named("addData").length > 0) {
    notes.push(
      note(
        "warning",
        name,
        "This file carries vendor specific addData blocks. They are not read here, and they are what made the file work in the tool that wrote it, so treat this as a starting point rather than a copy.",
      ),
    );
  }

  const tags: LadderTag[] = [];
  const taken = new Set<string>();
  const rungs: Rung[] = [];
  let stBodies = 0;
  let otherBodies = 0;
  for (const pou of pous) {
    const pouName = pou.getAttribute("name") || "POU";
    for (const variable of descendantsNamed(pou, "variable")) {
      const varName = variable.getAttribute("name");
      if (!varName || taken.has(varName)) continue;
      const typeName = variableType(variable);
      const type = plcopenTypes[typeName.toUpperCase()];
      if (type === undefined) {
        notes.push(
          note(
            "warning",
            pouName,
            `${varName} is a ${typeName || "type"} that KIRV does not have, and was left out rather than converted to something close.`,
          ),
        );
        continue;
      }
      taken.add(varName);
      const comment = trimmedText(childrenNamed(variable, "documentation")[0]);
      tags.push(comment ? { name: varName, type, value: 0, comment } : { name: varName, type, value: 0 });
    }
    const body = descendantsNamed(pou, "body")[0];
    if (body === undefined) continue;
    const ld = childrenNamed(body, "LD")[0];
    if (ld !== undefined) {
      for (const rung of readLdNetwork(ld, pouName, notes, counters)) rungs.push({ ...rung, comment: pouName });
    } else if (childrenNamed(body, "ST").length > 0) {
      stBodies++;
    } else if (["FBD", "IL", "SFC"].some((kind) => childrenNamed(body, kind).length > 0)) {
      otherBodies++;
    }
  }

  if (stBodies > 0) {
    notes.push(
      note(
        "manual",
        name,
        `${stBodies} Structured Text ${stBodies === 1 ? "body was" : "bodies were"} found and not converted to ladder. Turning arbitrary ST back into rungs is a decompiler rather than an importer, and one that got it subtly wrong would be worse than not having it. The variables came across; the logic has to be brought over by hand.`,
      ),
    );
  }
  if (otherBodies > 0) {
    notes.push(
      note(
        "manual",
        name,
        `${otherBodies} ${otherBodies === 1 ? "body is" : "bodies are"} in FBD, IL or SFC, which KIRV does not read. The variables came across.`,
      ),
    );
  }
  if (rungs.length === 0 && tags.length === 0) {
    notes.push(
      note(
        "manual",
        name,
        "Nothing in this file could be brought across. The reasons are above; the file itself was read without trouble.",
      ),
    );
  }
  declareUsedNames(
    rungs,
    tags,
    (tag) => tag,
    notes,
    (names) => {
      const p = plural(names.length);
      return note(
        "warning",
        "Variables",
        `${names.length} name${p.s} used by the ladder but not declared, so ${p.it} created as BOOL: ${listedNames(names)}.`,
      );
    },
  );
  const program: LadderProgram = { name, rungs, tags, scanMs: 100 };
  return { program: withUniqueIds(program), notes };
}
