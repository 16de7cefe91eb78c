import { describe, expect, it } from "vitest";
import { canCreate, newProjectRequest } from "./newProject";
import { folderDetail, groupFiles, projectCount } from "./fileGroups";
import type { ProjectFolder } from "../../api/types";

const folder = (over: Partial<ProjectFolder>): ProjectFolder => ({
  path: "/w/Line 4",
  format: 1,
  id: "i",
  name: "Line 4",
  created: "",
  updated: "",
  appVersion: "0.0.0",
  ...over,
});

describe("new project request", () => {
  it.each([
    [
      { name: "  Line 4 ", client: "", code: "   " },
      { parent: "/w", name: "Line 4", client: null, code: null },
    ],
    [
      { name: "L", client: " ACME ", code: "J-7" },
      { parent: "/w", name: "L", client: "ACME", code: "J-7" },
    ],
  ])("trims and sends blanks as null: %j", (fields, request) =>
    expect(newProjectRequest("/w", fields)).toEqual(request),
  );

  it("needs a name that is more than spaces", () => {
    expect(canCreate({ name: "   ", client: "x", code: "y" })).toBe(false);
    expect(canCreate({ name: " a ", client: "", code: "" })).toBe(true);
  });
});

describe("workspace list lines", () => {
  it.each([
    [{ client: "ACME", code: "J-7" }, "ACME · J-7"],
    [{ code: "J-7" }, "J-7"],
    [{}, "/w/Line 4"],
  ])("a folder with %j reads %s", (over, text) => expect(folderDetail(folder(over))).toBe(text));

  it.each([
    [0, "0 projects"],
    [1, "1 project"],
    [2, "2 projects"],
  ])("%i folders head the list as %s", (n, text) => expect(projectCount(n)).toBe(text));

  it("groups files under their folder in the order of first appearance", () => {
    const file = (folder: string, name: string) => ({ folder, name, bytes: 1, path: `/p/${folder}/${name}` });
    const groups = groupFiles([
      file("02 Drawings", "a.json"),
      file("01 Specification", "fds.md"),
      file("02 Drawings", "b.json"),
    ]);
    expect(groups.map((g) => [g.folder, g.files.map((f) => f.name)])).toEqual([
      ["02 Drawings", ["a.json", "b.json"]],
      ["01 Specification", ["fds.md"]],
    ]);
  });
});
