import { describe, expect, it } from "vitest";
import {
  type LadderProgram,
  exportProjectFile,
  importProjectFile,
  projectFileName,
  resetTags,
  workedExamples,
} from "../../src/index";
import { el, program, rung, tag } from "../support/build";

const now = new Date(Date.UTC(2024, 4, 1, 9, 30, 0, 5));

describe("exportProjectFile", () => {
  it("writes the header keys in order, indented by two, with the editor's name and reset tags", () => {
    const p = program(
      [tag("In", "BOOL", { value: 1, isInput: true }), tag("T1", "TIMER", { acc: 40, dn: true, preset: 100 })],
      [],
      {
        name: "old",
        extra: "kept",
      } as Partial<LadderProgram>,
    );
    const { text, filename } = exportProjectFile(p, "Pump/Line 2", now);
    expect(filename).toBe("Pump-Line-2.kirv.json");
    const file = JSON.parse(text);
    expect(Object.keys(file)).toEqual(["format", "version", "exportedAt", "name", "program"]);
    expect(file).toMatchObject({
      format: "kirv-project",
      version: 1,
      exportedAt: "2024-05-01T09:30:00.005Z",
      name: "Pump/Line 2",
    });
    expect(file.program).toEqual({ ...p, name: "Pump/Line 2", tags: resetTags(p.tags) });
    expect(text.split("\n")[1]).toBe('  "format": "kirv-project",');
  });

  it("names a program without a name Untitled inside and kirv-project outside", () => {
    const { text, filename } = exportProjectFile(program([], []), "", now);
    expect(filename).toBe("kirv-project.kirv.json");
    expect(JSON.parse(text)).toMatchObject({ name: "Untitled", program: { name: "" } });
  });

  it.each([
    ["Pump/Line 2", "Pump-Line-2.kirv.json"],
    ["  a::b  ", "-a-b-.kirv.json"],
    ["v1.2_final-B", "v1.2_final-B.kirv.json"],
    ["Насос №3", "Насос-3.kirv.json"],
  ])("%j is filed as %s", (name, file) => {
    expect(projectFileName(name)).toBe(file);
  });
});

describe("importProjectFile", () => {
  const file = (fields: Record<string, unknown>) =>
    JSON.stringify({ format: "kirv-project", version: 1, name: "N", program: program([], []), ...fields });

  it.each([
    ["{not json", "That file is not JSON. A KIRV export ends in .json, check you picked the right file."],
    ["null", "That file does not contain a project."],
    ["42", "That file does not contain a project."],
    ['"text"', "That file does not contain a project."],
    ["true", "That file does not contain a project."],
    ["[]", "That is not a KIRV project file."],
    ['{"format":"other"}', "That is not a KIRV project file."],
    ['{"rungs":[]}', "That is not a KIRV project file."],
    [
      file({ version: 2 }),
      "That file was written by a newer version of KIRV Mini (format 2). Update the page and try again.",
    ],
    [
      file({ version: "1" }),
      "That file was written by a newer version of KIRV Mini (format 1). Update the page and try again.",
    ],
    [
      file({ version: undefined }),
      "That file was written by a newer version of KIRV Mini (format unknown). Update the page and try again.",
    ],
    [file({ program: null }), "That file has a KIRV header but no program in it."],
    [file({ program: { rungs: [] } }), "That file has no tag table in it."],
    [file({ program: program([tag("")], []) }), "One of the tags in that file has no name."],
    ['{"rungs":[],"tags":[{"name":"a"},{}]}', "One of the tags in that file has no name."],
  ])("%s is refused", (text, error) => {
    expect(importProjectFile(text)).toEqual({ ok: false, error });
  });

  it("reads versions 0 and 1, and a bare program as Imported project", () => {
    for (const version of [0, 1]) expect(importProjectFile(file({ version }))).toMatchObject({ ok: true, name: "N" });
    expect(importProjectFile('{"rungs": [], "tags": []}')).toEqual({
      ok: true,
      name: "Imported project",
      program: { rungs: [], tags: [] },
    });
    expect(importProjectFile(file({ name: "" }))).toMatchObject({ ok: true, name: "Imported project" });
  });

  it("gives back an exported program with its runtime values reset", () => {
    const original = workedExamples[1]!.program;
    const running = {
      ...original,
      tags: original.tags.map((t) => ({ ...t, acc: 700, tt: true, value: t.isInput ? t.value : 1 })),
    };
    const result = importProjectFile(exportProjectFile(running, "Conveyor", now).text);
    expect(result).toEqual({
      ok: true,
      name: "Conveyor",
      program: { ...original, name: "Conveyor", tags: resetTags(original.tags) },
    });
  });

  it("makes an imported program whole: ids unique, absent outputs empty, absent values 0", () => {
    const dup = el("x", "XIC", "a");
    const text = JSON.stringify({
      rungs: [rung("r1", [[dup, dup]], [el("x", "OTE", "q")]), { id: "r1", branches: [[{ type: "XIC" }]] }],
      tags: [{ name: "a", type: "BOOL" }],
    });
    const result = importProjectFile(text);
    if (!result.ok) throw new Error(result.error);
    const [first, second] = result.program.rungs;
    const ids = [
      first!.id,
      ...first!.branches.flat().map((e) => e.id),
      first!.outputs[0]!.id,
      second!.id,
      second!.branches[0]![0]!.id,
    ];
    expect(new Set(ids).size).toBe(ids.length);
    expect(second!.outputs).toEqual([]);
    expect(second!.branches[0]![0]!.tag).toBe("");
    expect(result.program.tags[0]!.value).toBe(0);
  });
});
