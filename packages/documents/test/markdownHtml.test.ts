import { describe, expect, it } from "vitest";
import { blockReader, markdownHtmlBlocks, markdownToHtml } from "../src";

describe("markdownToHtml", () => {
  it.each([
    ["a heading of each level", "# One\n###### Six", "<h1>One</h1>\n<h6>Six</h6>"],
    ["seven hashes are a paragraph", "####### x", "<p>####### x</p>"],
    ["paragraph lines stay apart", "first\nsecond", "<p>first</p>\n<p>second</p>"],
    ["CRLF line ends", "a\r\nb", "<p>a</p>\n<p>b</p>"],
    ["bullets share one list", "- a\n* b\n\nafter", "<ul>\n<li>a</li>\n<li>b</li>\n</ul>\n<p>after</p>"],
    ["a list closes at the end", "- a", "<ul>\n<li>a</li>\n</ul>"],
    ["a heading closes the list", "- a\n## H", "<ul>\n<li>a</li>\n</ul>\n<h2>H</h2>"],
    [
      "numbered lines lose their numbers",
      "1. a\n1. b\n1. c",
      '<p class="numbered">a</p>\n<p class="numbered">b</p>\n<p class="numbered">c</p>',
    ],
    ["a quote", "> mind the gap", "<blockquote>mind the gap</blockquote>"],
    ["a rule", "---", "<hr />"],
    ["a dash without a space is text", "-x", "<p>-x</p>"],
    ["bold and code", "a **b** c `d` e", "<p>a <strong>b</strong> c <code>d</code> e</p>"],
    ["bold markers inside code", "`x **y** z`", "<p><code>x <strong>y</strong> z</code></p>"],
    ["an unmatched marker stays", "a ** b", "<p>a ** b</p>"],
    ["entities", 'a < b & "c" > d', "<p>a &lt; b &amp; &quot;c&quot; &gt; d</p>"],
    [
      "a table with a header",
      "| A | B |\n|---|:--:|\n| 1 | 2 |\n| 3 |\n| 4 | 5 | 6 |",
      [
        '<div class="table-wrap"><table>',
        "<thead><tr><th>A</th><th>B</th></tr></thead>",
        "<tbody>",
        "<tr><td>1</td><td>2</td></tr>",
        "<tr><td>3</td><td></td></tr>",
        "<tr><td>4</td><td>5</td></tr>",
        "</tbody>",
        "</table></div>",
      ].join("\n"),
    ],
    [
      "a table with empty header cells has no thead",
      "| | |\n|---|---|\n| **k** | v |",
      '<div class="table-wrap"><table>\n<tbody>\n<tr><td><strong>k</strong></td><td>v</td></tr>\n</tbody>\n</table></div>',
    ],
    ["an indented separator is no table here", "| a |\n  |---|", "<p>| a |</p>\n<p>|---|</p>"],
    [
      "a pipe line before a rule is a table",
      "| a\n---",
      '<div class="table-wrap"><table>\n<thead><tr><th>a</th></tr></thead>\n<tbody>\n</tbody>\n</table></div>',
    ],
    ["empty text", "", ""],
  ])("%s", (_name, input, expected) => {
    expect(markdownToHtml(input)).toBe(expected);
  });

  // Hostile text stays text: no tag, attribute or link of the user's reaches the page.
  it.each([
    ["<script>alert(1)</script>", "<p>&lt;script&gt;alert(1)&lt;/script&gt;</p>"],
    ['<img src=x onerror="alert(1)">', "<p>&lt;img src=x onerror=&quot;alert(1)&quot;&gt;</p>"],
    ["[click](javascript:alert(1))", "<p>[click](javascript:alert(1))</p>"],
    ['**<b onclick="x()">**', "<p><strong>&lt;b onclick=&quot;x()&quot;&gt;</strong></p>"],
    ["`</code><script>`", "<p><code>&lt;/code&gt;&lt;script&gt;</code></p>"],
    ["# <iframe>", "<h1>&lt;iframe&gt;</h1>"],
    ["> <svg onload=x>", "<blockquote>&lt;svg onload=x&gt;</blockquote>"],
    ["| <a href=x> |\n|---|\n| <style> |", "&lt;a href=x&gt;"],
  ])("escapes %s", (input, expected) => {
    const html = markdownToHtml(input);
    expect(html).toContain(expected);
    expect(html).not.toMatch(/<(script|img|iframe|svg|style|a|b)[\s>]/);
    expect(html).not.toMatch(/\son\w+="/);
  });
});

describe("markdownHtmlBlocks", () => {
  it.each<[string, string, string[]]>([
    ["one block per heading and paragraph", "# T\nfirst\nsecond", ["<h1>T</h1>", "<p>first</p>", "<p>second</p>"]],
    [
      "a list is one block, closed by an empty line",
      "- a\n- b\n\n- c",
      ["<ul>\n<li>a</li>\n<li>b</li>\n</ul>", "<ul>\n<li>c</li>\n</ul>"],
    ],
    [
      "a list closed by a paragraph, then a rule",
      "* a\nafter\n---",
      ["<ul>\n<li>a</li>\n</ul>", "<p>after</p>", "<hr />"],
    ],
    [
      "a table is one block",
      "| A |\n|---|\n| 1 |\n| 2 |\nnext",
      [
        '<div class="table-wrap"><table>\n<thead><tr><th>A</th></tr></thead>\n<tbody>\n<tr><td>1</td></tr>\n<tr><td>2</td></tr>\n</tbody>\n</table></div>',
        "<p>next</p>",
      ],
    ],
    ["empty lines give no block", "\n\n  \n", []],
  ])("%s", (_, text, blocks) => {
    expect(markdownHtmlBlocks(text)).toEqual(blocks);
    expect(markdownToHtml(text)).toBe(blocks.join("\n"));
  });
});

describe("blockReader", () => {
  const doc = [
    "# Spec",
    "- a",
    "- b",
    "",
    "| A | B |",
    "|---|---|",
    "| 1 | 2 |",
    "",
    "",
    "| not a table |",
    "",
    "|---|",
    "para **bold**",
    "- c",
    "   ",
    "> quote",
  ].join("\r\n");
  it.each<[string, string]>([
    ["a document with lists, tables and blank runs", doc],
    ["the same with a line typed into the table", doc.replace("| 1 | 2 |", "| 1 | 2x |")],
    ["a list broken by an empty line", "- a\n\n- b"],
    ["a header whose separator follows an empty line", "| A |\n\n|---|\n| 1 |"],
    ["only white space", " \n\t\n"],
  ])("reads %s as the whole text reads", (_, text) => {
    const read = blockReader();
    expect(read(doc)).toEqual(markdownHtmlBlocks(doc));
    expect(read(text)).toEqual(markdownHtmlBlocks(text));
    expect(read(text)).toEqual(markdownHtmlBlocks(text));
  });

  it("changes only the blocks of the run an edit falls in", () => {
    const read = blockReader();
    const first = read("# A\n\npara\n\n- x");
    const second = read("# A\n\npara changed\n\n- x");
    expect(second[0]).toBe(first[0]);
    expect(second[1]).toBe("<p>para changed</p>");
    expect(second[2]).toBe(first[2]);
  });
});
