import { describe, expect, it } from "vitest";
import { bytesToBase64 } from "./base64";
import { baseName, documentEntries, documentTitle, kindOfFolder, pdfLabel, saveName } from "./documentEntries";

const file = (folder: string, name: string) => ({ folder, name, bytes: 3, path: `/p/${folder}/${name}` });

describe("document entries", () => {
  it("keeps the markdown files, sorted by folder and then name, each with a kind of its own folder", () => {
    const entries = documentEntries([
      file("99 Working", "Notes.MD"),
      file("01 Specification", "URS.md"),
      file("01 Specification", "FDS.md"),
      file("01 Specification", "FDS.pdf"),
      file("02 Drawings/PDF", "sheet.md"),
      file("05 Testing", "FAT.csv"),
    ]);
    expect(entries.map((e) => [e.folder, e.filename, e.kind])).toEqual([
      ["01 Specification", "FDS.md", "spec"],
      ["01 Specification", "URS.md", "spec"],
      ["02 Drawings/PDF", "sheet.md", "pdf-drawing"],
      ["99 Working", "Notes.MD", "working"],
    ]);
  });

  // The back end files each kind into the folder it came from (its kind table).
  it.each([
    ["01 Specification", "spec"],
    ["02 Drawings", "drawing"],
    ["02 Drawings/DXF", "dxf"],
    ["02 Drawings/PDF", "pdf-drawing"],
    ["03 Programs", "program"],
    ["03 Programs/Exports", "export"],
    ["04 HMI", "hmi"],
    ["04 HMI/Panels", "panel"],
    ["05 Testing", "test"],
    ["06 Commissioning", "commissioning"],
    ["07 Handover", "handover"],
    ["99 Working", "working"],
  ])("%s maps to %s", (folder, kind) => {
    expect(kindOfFolder(folder)).toBe(kind);
  });

  it.each([
    ["FDS.md", "FDS", "FDS.md"],
    ["Notes.MD", "Notes", "Notes.md"],
    ["plan.md.md", "plan.md", "plan.md"],
    ["README", "README", "README.md"],
    [`${"L".repeat(100)}.md`, "L".repeat(100), `${"L".repeat(77)}.md`],
  ])("%s has the title %s and saves a title as %s", (filename, title, saved) => {
    expect(documentTitle(filename)).toBe(title);
    expect(saveName(title)).toBe(saved);
  });

  it("names the PDF label and the file of a path", () => {
    expect([pdfLabel("test"), pdfLabel("handover"), pdfLabel("spec"), pdfLabel("working")]).toEqual([
      "TEST",
      "HO",
      "DOC",
      "DOC",
    ]);
    expect(baseName("/w/Line 4/01 Specification/URS (2).md")).toBe("URS (2).md");
  });

  it("encodes bytes as base64 across the slices", () => {
    expect(bytesToBase64(new Uint8Array([0, 255, 37, 80]))).toBe("AP8lUA==");
    const big = Uint8Array.from({ length: 20000 }, (_, i) => (i * 7) % 256);
    expect(Uint8Array.from(atob(bytesToBase64(big)), (c) => c.charCodeAt(0))).toEqual(big);
  });
});
