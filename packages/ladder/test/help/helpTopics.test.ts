import { describe, expect, it } from "vitest";
import {
  compareLine,
  helpTopicById,
  helpTopicTitle,
  helpTopics,
  instructionCatalogue,
  instructionHelp,
  nothingMatched,
  searchHelp,
  timingDiagrams,
  topicScore,
  topicSearchText,
} from "../../src/index";

const titles = (query: string) => searchHelp(query).map((t) => t.title);

describe("help topics", () => {
  it("lists the fifteen topics in order", () => {
    expect(helpTopics.map((t) => t.id)).toEqual([
      "start",
      "screen",
      "project-tree",
      "rungs",
      "branches",
      "editing",
      "tags",
      "addressing",
      "members",
      "instructions",
      "transfer",
      "simulator",
      "messages",
      "saving",
      "troubleshooting",
    ]);
  });

  it("falls back to the first topic for an id not in the list", () => {
    expect(helpTopicById("branches").title).toBe("Branches");
    expect(helpTopicById("no-such-topic").title).toBe("Getting started");
  });

  it("gives a topic's title only for an id in the list", () => {
    expect(
      ["members", "instructions", "project-tree", "addressing", "no-such-topic", ""].map((id) => helpTopicTitle(id)),
    ).toEqual([
      "Timer and counter members",
      "Instruction reference",
      "The project tree",
      "Addresses",
      undefined,
      undefined,
    ]);
  });

  it("keeps the editing key table in order", () => {
    const editing = helpTopicById("editing").body.find((b) => b.kind === "keys");
    expect(editing?.kind === "keys" && editing.items.map(([key]) => key)).toEqual([
      "Ctrl/Cmd + C",
      "Ctrl/Cmd + X",
      "Ctrl/Cmd + V",
      "Ctrl/Cmd + D",
      "Ctrl/Cmd + Z",
      "Ctrl/Cmd + Shift + Z",
      "Delete",
      "Escape",
      "A / S / D",
      "B",
      "N",
    ]);
  });
});

describe("searchHelp", () => {
  it("ranks a title match first, then equal scores in list order", () => {
    expect(titles("timer")).toEqual([
      "Timer and counter members",
      "The screen",
      "Tags and I/O",
      "Addresses",
      "When something does not work",
    ]);
  });

  it.each([
    ["", []],
    ["   ", []],
    ["xyz", []],
  ])("finds nothing for %j", (query, expected) => expect(titles(query)).toEqual(expected));

  it("trims and lowers the query", () => {
    expect(titles("  BRANCHES ")[0]).toBe("Branches");
  });

  it("scores each query word, the whole query and the title", () => {
    const branches = helpTopicById("branches");
    expect(topicScore(branches, "branch")).toBe(10 + 20 + 2);
    expect(topicScore(branches, "seal-in zebra")).toBe(2);
    expect(topicScore(branches, "zebra")).toBe(0);
  });

  it("searches keys and steps but not the instruction cards", () => {
    expect(topicSearchText(helpTopicById("editing"))).toContain("ctrl/cmd + shift + z redo");
    expect(topicSearchText(helpTopicById("instructions"))).not.toContain("examine if closed");
  });

  it("words the nothing-matched line with the query", () => {
    expect(nothingMatched("xyz")).toBe(
      "Nothing matched “xyz”. Try a word from the thing you are stuck on, “timer”, “branch”, “download”.",
    );
  });
});

describe("instruction reference", () => {
  it("has an entry for every instruction of the catalogue", () => {
    for (const def of instructionCatalogue) {
      expect(instructionHelp[def.type].operands.length, def.type).toBeGreaterThan(0);
      expect(instructionHelp[def.type].detail, def.type).not.toBe("");
    }
  });

  it("gives examples and warnings to exactly the named instructions", () => {
    const having = (key: "example" | "gotcha") =>
      instructionCatalogue.filter((d) => instructionHelp[d.type][key]).map((d) => d.type);
    expect(having("example").sort()).toEqual(
      ["XIC", "XIO", "ONS", "OTE", "OTL", "OTU", "TON", "TOF", "CTU", "CTD", "GRT", "LES", "MOV"].sort(),
    );
    expect(having("gotcha").sort()).toEqual(
      [
        "XIC",
        "XIO",
        "ONS",
        "OTE",
        "OTL",
        "OTU",
        "TON",
        "TOF",
        "CTU",
        "RES",
        "LES",
        "LEQ",
        "MOV",
        "ADD",
        "DIV",
        "JSR",
      ].sort(),
    );
  });

  it("draws traces of twelve slots", () => {
    for (const [type, diagram] of Object.entries(timingDiagrams)) {
      for (const trace of diagram.traces) {
        expect(trace.kind === "bits" ? trace.bits.length : trace.values.length, `${type} ${trace.label}`).toBe(12);
      }
    }
  });

  it.each([
    ["EQU", [false, false, true, false, false]],
    ["NEQ", [true, true, false, true, true]],
    ["GRT", [false, false, false, true, true]],
    ["LES", [true, true, false, false, false]],
    ["GEQ", [false, false, true, true, true]],
    ["LEQ", [true, true, true, false, false]],
  ] as const)("%s passes the values 48 to 52 against 50 as %j", (type, passes) => {
    expect(compareLine(type)?.map((p) => p.passes)).toEqual(passes);
  });
});
