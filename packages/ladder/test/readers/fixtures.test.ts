import { describe, expect, it } from "vitest";
import {
  type IdFlags,
  type LadderProgram,
  type LadderTag,
  checkProgram,
  checkProgramShape,
  convertProgram,
  descendants,
  elementsNamed,
  isReaderError,
  parseXml,
  readL5x,
  readPlcopen,
  runScan,
} from "../../src/index";
import { fixtureNames, readFixture } from "../support/fixtures";
import { xmlParser } from "../support/xml";

function rootOf(text: string) {
  const parsed = parseXml(text, xmlParser);
  if (!parsed.ok) throw new Error("fixture does not parse");
  return parsed.doc.documentElement!;
}

/** Ladder rungs with text, counted straight from the export. */
function l5xRungCount(text: string): number {
  return elementsNamed(rootOf(text), "Routine")
    .filter((r) => (r.getAttribute("Type") ?? "RLL").toUpperCase() === "RLL")
    .flatMap((r) => elementsNamed(r, "Rung"))
    .filter((rung) => (elementsNamed(rung, "Text")[0]?.textContent ?? "").trim() !== "").length;
}

/** Coils in the LD body of each pou, counted straight from the file. */
function plcopenCoilCount(text: string): number {
  const local = (el: { localName: string | null }) => el.localName ?? "";
  return descendants(rootOf(text))
    .filter((el) => local(el) === "pou")
    .map((pou) => descendants(pou).find((el) => local(el) === "body"))
    .flatMap((body) => (body ? descendants(body).filter((el) => local(el) === "LD") : []))
    .flatMap((ldEl) => descendants(ldEl).filter((el) => local(el) === "coil")).length;
}

function expectUsable(program: LadderProgram): void {
  expect(checkProgramShape(program)).toBeUndefined();
  const ids = program.rungs.flatMap((r) => [
    r.id,
    ...r.branches.flat().map((e) => e.id),
    ...r.outputs.map((e) => e.id),
  ]);
  expect(new Set(ids).size).toBe(ids.length);
  let state: { tags: readonly LadderTag[]; edges: IdFlags } = { tags: program.tags, edges: new Map() };
  for (let i = 0; i < 3; i++) state = runScan(program, state.tags, state.edges, 100);
  checkProgram(program);
  for (const target of ["st", "scl", "neutral", "plcopen"] as const)
    expect(convertProgram(program, target).text.length).toBeGreaterThan(0);
}

describe("real L5X exports", () => {
  it.each(fixtureNames("l5x"))("%s: every ladder rung is read, or the export is refused as holding none", (name) => {
    const text = readFixture("l5x", name);
    const expected = l5xRungCount(text);
    const result = readL5x(text, xmlParser);
    if (expected === 0) {
      expect(result).toEqual({
        error:
          "No ladder rungs were found in that export. If the project is Structured Text or Function Block, KIRV cannot read it yet.",
      });
      return;
    }
    if (isReaderError(result)) throw new Error(result.error);
    expect(result.program.rungs).toHaveLength(expected);
    expectUsable(result.program);
  });

  it("reads the old-style routine export exactly", () => {
    const result = readL5x(readFixture("l5x", "ex1.L5X"), xmlParser);
    if (isReaderError(result)) throw new Error(result.error);
    expect(result.notes.filter((n) => n.severity !== "info")).toEqual([]);
    expect(result.program.rungs.every((r) => r.outputs.length > 0)).toBe(true);
  });
});

describe("real PLCopen files", () => {
  it.each(fixtureNames("plcopen").filter((n) => n.endsWith(".xml")))(
    "%s: every coil of an LD body becomes a rung",
    (name) => {
      const text = readFixture("plcopen", name);
      const result = readPlcopen(text, xmlParser);
      if (isReaderError(result)) throw new Error(result.error);
      expect(result.program.rungs).toHaveLength(plcopenCoilCount(text));
      expect(result.program.tags.length).toBeGreaterThan(0);
      expectUsable(result.program);
    },
  );

  it("reads the minimal scene as one contact driving one coil", () => {
    const result = readPlcopen(readFixture("plcopen", "Scene1.xml"), xmlParser);
    if (isReaderError(result)) throw new Error(result.error);
    expect(
      result.program.rungs.map((r) => [r.branches.map((leg) => leg.map((e) => e.type)), r.outputs.map((e) => e.type)]),
    ).toEqual([[[["XIC"]], ["OTE"]]]);
  });
});
