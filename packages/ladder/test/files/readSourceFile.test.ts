import { describe, expect, it } from "vitest";
import { exportProjectFile, extensionOf, proprietaryFormats, readSourceFile, workedExamples } from "../../src/index";
import { l5xOfRungs } from "../support/l5x";
import { ld, plcopen } from "../support/plcopen";
import { xmlParser } from "../support/xml";

const read = (name: string, text: string) => readSourceFile(name, text, xmlParser);
const plcopenText = plcopen({
  name: "Cell",
  pous: [
    {
      name: "P",
      body: ld([
        { kind: "rail", id: 0 },
        { kind: "coil", id: 1, tag: "q", from: [0] },
      ]),
    },
  ],
});
const kirvText = exportProjectFile(workedExamples[0]!.program, "Seal in").text;

describe("extensionOf", () => {
  it.each([
    ["Line 3.ACD", ".acd"],
    ["a.b.L5X", ".l5x"],
    ["noext", ""],
    [".hidden", ".hidden"],
  ])("%s", (name, ext) => {
    expect(extensionOf(name)).toBe(ext);
  });
});

describe("readSourceFile", () => {
  it("refuses a vendor project file by name, with the remedy", () => {
    expect(read("Line 3.ACD", "binary")).toEqual({
      ok: false,
      error:
        "Line 3.ACD is a Studio 5000 project, which is a proprietary project file rather than an export. KIRV does not open those.",
      remedy:
        "In Studio 5000, right click the program or the controller in the tree and choose Export. That writes a .L5X, which KIRV reads.",
    });
  });

  it.each([".ap13", ".zap20", ".s7p", ".gxw", ".xef", ".smc2", ".project", ".tpy"])(
    "knows %s as a vendor project",
    (ext) => {
      const result = read(`x${ext.toUpperCase()}`, kirvText);
      expect(result.ok).toBe(false);
      expect(proprietaryFormats.some((f) => f.extensions.includes(ext))).toBe(true);
    },
  );

  it("refuses L5K with its own advice", () => {
    expect(read("old.L5K", "CONTROLLER x")).toEqual({
      ok: false,
      error: "L5K is the older ASCII export and KIRV does not read it yet.",
      remedy: "In Studio 5000, export as .L5X instead. Same menu, and it is the XML form of the same information.",
    });
    expect(read("odd.l5k", l5xOfRungs(["OTE(a)"]))).toMatchObject({ ok: true, format: "Rockwell L5X" });
  });

  it.each([
    ["export.L5X", l5xOfRungs(["XIC(a)OTE(b)"]), "Rockwell L5X", "T"],
    ["export.txt", l5xOfRungs(["XIC(a)OTE(b)"]), "Rockwell L5X", "T"],
    ["cell.txt", plcopenText, "PLCopen XML", "Cell"],
    ["cell.XML", plcopenText.replace(/ xmlns="[^"]*"/, ""), "PLCopen XML", "Cell"],
    ["bare.dat", '<project>\n<pou name="P"><body><ST/></body></pou></project>', "PLCopen XML", "Imported program"],
    ["Seal in.kirv.json", kirvText, "KIRV JSON", "Seal in"],
  ])("reads %s as %s", (name, text, format, programName) => {
    const result = read(name, text);
    if (!result.ok) throw new Error(result.error);
    expect(result.format).toBe(format);
    expect(result.name).toBe(programName);
    expect(result.notes.length > 0).toBe(format !== "KIRV JSON");
  });

  it("passes a reader's refusal on, and reads a late namespace as a program file", () => {
    expect(read("cell.l5x", plcopenText)).toEqual({
      ok: false,
      error:
        "That is not an L5X export. In Studio 5000, right click the program or the controller and choose Export, which writes a .L5X file.",
    });
    const late = `<!--${" ".repeat(4000)}-->${plcopenText.replace(/^<\?xml[^>]*>/, "")}`;
    expect(read("cell.txt", late)).toEqual({
      ok: false,
      error: "That file is not JSON. A KIRV export ends in .json, check you picked the right file.",
    });
    expect(read("x.json", '{"format":"kirv-project","version":9}')).toEqual({
      ok: false,
      error: "That file was written by a newer version of KIRV Mini (format 9). Update the page and try again.",
    });
  });
});
