import { describe, expect, it } from "vitest";
import { parseMarkdownBlocks, type Block } from "../src";

const plain = (text: string) => [{ text }];

describe("parseMarkdownBlocks", () => {
  it.each<[string, string, Block[]]>([
    [
      "headings by level",
      "# A\n### **B**",
      [
        { kind: "heading", level: 1, spans: plain("A") },
        { kind: "heading", level: 3, spans: [{ text: "B", bold: true }] },
      ],
    ],
    [
      "empty lines are skipped, paragraphs not joined",
      "a\n\n  b  \nc",
      [
        { kind: "paragraph", spans: plain("a") },
        { kind: "paragraph", spans: plain("b") },
        { kind: "paragraph", spans: plain("c") },
      ],
    ],
    ["a rule and a quote", "---\n> note", [{ kind: "rule" }, { kind: "quote", spans: plain("note") }]],
    [
      "a bullet block",
      "- a\n* b\nc",
      [
        { kind: "bullets", items: [plain("a"), plain("b")] },
        { kind: "paragraph", spans: plain("c") },
      ],
    ],
    [
      "one numbered block for 1. 1. 1.",
      "1. a\n1. b\n1. c",
      [{ kind: "numbered", items: [plain("a"), plain("b"), plain("c")] }],
    ],
    [
      "spans in order",
      "x **b** y `c` z",
      [
        {
          kind: "paragraph",
          spans: [
            { text: "x " },
            { text: "b", bold: true },
            { text: " y " },
            { text: "c", code: true },
            { text: " z" },
          ],
        },
      ],
    ],
    [
      "an indented separator still makes a table",
      "| a | b |\n   |---|---|\n| 1 |\n| 1 | 2 | 3 |\nafter",
      [
        {
          kind: "table",
          header: [plain("a"), plain("b")],
          rows: [
            [plain("1"), plain("")],
            [plain("1"), plain("2")],
          ],
        },
        { kind: "paragraph", spans: plain("after") },
      ],
    ],
    ["a pipe line before --- is a table, not a rule", "| a\n---", [{ kind: "table", header: [plain("a")], rows: [] }]],
    ["a pipe line without a separator is a paragraph", "| a |", [{ kind: "paragraph", spans: plain("| a |") }]],
    ["empty text", "", []],
  ])("%s", (_name, input, expected) => {
    expect(parseMarkdownBlocks(input)).toEqual(expected);
  });
});
