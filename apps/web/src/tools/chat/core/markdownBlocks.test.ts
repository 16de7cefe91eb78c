import { describe, expect, it } from "vitest";
import { parseInline, parseMarkdownBlocks, safeLinkTarget, type Inline } from "./markdownBlocks";

const text = (t: string): Inline => ({ kind: "text", text: t });

describe("parseMarkdownBlocks", () => {
  it("reads rules, headings, quotes, lists and paragraphs", () => {
    const blocks = parseMarkdownBlocks(
      "# Title\r\n---\n> one\n> two\nPara line\n  next line  \n- a\n* b\n+ c\n1. first\n2) second\n\n### Small",
    );
    expect(blocks).toEqual([
      { kind: "heading", level: 1, text: [text("Title")] },
      { kind: "rule" },
      { kind: "quote", text: [text("one two")] },
      { kind: "paragraph", text: [text("Para line next line")] },
      { kind: "bullets", items: [[text("a")], [text("b")], [text("c")]] },
      { kind: "numbers", items: [[text("first")], [text("second")]] },
      { kind: "heading", level: 3, text: [text("Small")] },
    ]);
  });

  it.each([
    ["seven hashes are a paragraph", "####### no", "paragraph"],
    ["a hash without a blank is a paragraph", "#tag", "paragraph"],
    ["a dash without a blank is a paragraph", "-x", "paragraph"],
    ["an ellipsis is a paragraph", "... and so on", "paragraph"],
    ["a year is a paragraph", "2024 was long", "paragraph"],
    ["underscores make a rule", "___", "rule"],
  ])("%s", (_name, line, kind) => {
    expect(parseMarkdownBlocks(line)[0]?.kind).toBe(kind);
  });

  it("ends a paragraph at a line that starts another block or at an empty line", () => {
    expect(parseMarkdownBlocks("a\nb\n- c\n\nd").map((block) => block.kind)).toEqual([
      "paragraph",
      "bullets",
      "paragraph",
    ]);
  });
});

describe("parseInline", () => {
  it.each<[string, string, Inline[]]>([
    ["code", "use `TON` here", [text("use "), { kind: "code", text: "TON" }, text(" here")]],
    ["bold", "**sealed**", [{ kind: "bold", text: "sealed" }]],
    ["italic with stars", "*maybe*", [{ kind: "italic", text: "maybe" }]],
    ["italic with underscores", "_maybe_ so", [{ kind: "italic", text: "maybe" }, text(" so")]],
    ["tag names keep their underscores", "Start_PB and Stop_PB", [text("Start_PB and Stop_PB")]],
    ["code wins over bold inside it", "`**x**`", [{ kind: "code", text: "**x**" }]],
    ["an unclosed mark is text", "2 * 3 and `x", [text("2 * 3 and `x")]],
    ["an https link", "[docs](https://example.com/a)", [{ kind: "link", text: "docs", href: "https://example.com/a" }]],
    ["a path inside the studio", "[open](/project?id=1)", [{ kind: "link", text: "open", href: "/project?id=1" }]],
    ["a javascript link is its text alone", "[click](javascript:alert(1))", [text("click"), text(")")]],
    ["a data link is its text alone", "[x](data:text/html,hi)", [text("x")]],
    ["a target with white space is no link", "[a](http://x y)", [text("[a](http://x y)")]],
    [
      "an image is never an image",
      "![pic](https://x/a.png)",
      [text("!"), { kind: "link", text: "pic", href: "https://x/a.png" }],
    ],
    ["markup is text", "<img src=x onerror=alert(1)>", [text("<img src=x onerror=alert(1)>")]],
  ])("%s", (_name, input, expected) => {
    expect(parseInline(input)).toEqual(expected);
  });
});

describe("safeLinkTarget", () => {
  it.each([
    ["https://a.b", "https://a.b"],
    ["HTTP://A.B", "HTTP://A.B"],
    ["  mailto:me@x.y ", "mailto:me@x.y"],
    ["/settings", "/settings"],
    ["javascript:alert(1)", null],
    ["JaVaScRiPt:alert(1)", null],
    ["vbscript:x", null],
    ["ftp://host", null],
    ["http:/one-slash", null],
    ["settings", null],
  ])("%s", (target, expected) => {
    expect(safeLinkTarget(target)).toBe(expected);
  });
});
