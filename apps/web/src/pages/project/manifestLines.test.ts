import { describe, expect, it } from "vitest";
import { manifestLines } from "./manifestLines";

const tags = (n: number) => Array.from({ length: n }, (_, i) => ({ name: `T${i + 1}`, data_type: null }));

describe("manifest preview", () => {
  it("shows every non-empty list with its label", () => {
    expect(
      manifestLines({
        routines: [
          { name: "MainRoutine", language: "RLL" },
          { name: "Calc", language: "ST" },
        ],
        tags: tags(2),
        udts: ["Motor", "Valve"],
        aois: ["PID_Ext"],
      }),
    ).toEqual([
      { label: "Routines:", text: "MainRoutine (RLL), Calc (ST)" },
      { label: "Tags:", text: "T1, T2" },
      { label: "UDTs:", text: "Motor, Valve" },
      { label: "AOIs:", text: "PID_Ext" },
    ]);
  });

  it.each([
    [50, "T50", ""],
    [53, "T50", " … (+3 more)"],
  ])("with %i tags shows 50 names, then the rest as a count", (n, last, tail) => {
    const [line] = manifestLines({ routines: [], tags: tags(n), udts: [], aois: [] });
    expect(line!.text.split(", ")).toHaveLength(50);
    expect(line!.text.endsWith(`${last}${tail}`)).toBe(true);
  });

  it("leaves out empty lists", () => {
    expect(manifestLines({ routines: [], tags: [], udts: [], aois: ["A"] })).toEqual([{ label: "AOIs:", text: "A" }]);
  });
});
