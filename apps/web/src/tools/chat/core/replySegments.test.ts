import { describe, expect, it } from "vitest";
import { ReplySplitter, splitReply, type ReplySegment } from "./replySegments";

const prose = (text: string): ReplySegment => ({ kind: "prose", text });
const code = (language: string, body: string, closed = true): ReplySegment => ({
  kind: "code",
  language,
  body,
  closed,
});

describe("splitReply", () => {
  it.each<[string, string, ReplySegment[]]>([
    ["plain prose", "Hello there.", [prose("Hello there.")]],
    [
      "a closed st block between prose",
      "Try this:\n```st\nX := 1;\n```\nDone.",
      [prose("Try this:\n"), code("st", "X := 1;"), prose("Done.")],
    ],
    ["a fence without a word is text", "```\nraw\n```", [code("text", "raw")]],
    ["the word keeps its case", "```ST\nA;\n```", [code("ST", "A;")]],
    ["words take letters, digits, _ and -", "```iec61131-3_x\nA;\n```", [code("iec61131-3_x", "A;")]],
    [
      "a reply ending inside an open fence",
      "See:\n```st\nIF a THEN\n",
      [prose("See:\n"), code("st", "IF a THEN", false)],
    ],
    ["a fence word followed by a blank is no fence", "```st code\nmore", [prose("```st code\nmore")]],
    ["a fence without its line break is no fence", "end ```st", [prose("end ```st")]],
    ["a fence opens mid-line", "Here ```st\nA;```", [prose("Here "), code("st", "A;")]],
    ["CRLF line breaks", "```st\r\nA;\r\n```", [code("st", "A;")]],
    ["four backticks open at the last three", "x````st\nA;\n```", [prose("x`"), code("st", "A;")]],
    [
      "blank lines cut prose into finished pieces",
      "One.\n\nTwo.\n  \nThree",
      [prose("One.\n\n"), prose("Two.\n  \n"), prose("Three")],
    ],
    ["a second block after the first", "```st\nA;\n``````py\nB\n```", [code("st", "A;"), code("py", "B")]],
  ])("%s", (_name, content, expected) => {
    expect(splitReply(content)).toEqual(expected);
  });
});

describe("ReplySplitter while streaming", () => {
  const reply =
    "Here is the routine:\n\n```st\nIF Start_PB AND NOT Stop_PB THEN\n  Motor := TRUE;\nEND_IF;\n```\n\n" +
    "- it **seals in**\n- `Stop_PB` is NC\n\n```\nplain\n```\nAnd an open one:\n```scl\nA := 1;";

  it("gives the same segments whatever the pieces the reply arrives in", () => {
    const whole = splitReply(reply);
    for (const size of [1, 2, 3, 5, 7, 13]) {
      const splitter = new ReplySplitter();
      for (let i = 0; i < reply.length; i += size) splitter.append(reply.slice(i, i + size));
      expect(splitter.segments(), `pieces of ${size}`).toEqual(whole);
    }
  });

  it("keeps finished segments as the same objects as the reply grows", () => {
    const splitter = new ReplySplitter();
    const first = splitter.update("Intro.\n\n```st\nA;\n```\nTail").segments();
    const next = splitter.update("Intro.\n\n```st\nA;\n```\nTail and more").segments();
    expect(next.slice(0, 2)).toEqual(first.slice(0, 2));
    expect(next[0]).toBe(first[0]);
    expect(next[1]).toBe(first[1]);
    expect(next[2]).toEqual(prose("Tail and more"));
  });

  it("keeps the list of finished segments until another one finishes", () => {
    const splitter = new ReplySplitter();
    const before = splitter.update("One.\n\nTw").finishedSegments();
    expect(splitter.update("One.\n\nTwo and more").finishedSegments()).toBe(before);
    expect(splitter.update("One.\n\nTwo and more\n\n").finishedSegments()).toEqual([
      prose("One.\n\n"),
      prose("Two and more\n\n"),
    ]);
    expect(splitter.openSegment()).toBeNull();
  });

  it("starts over when given a shorter reply", () => {
    const splitter = new ReplySplitter();
    splitter.update("```st\nA;\n```").segments();
    expect(splitter.update("Other").segments()).toEqual([prose("Other")]);
  });

  it("shows a pending fence word as prose until its line break arrives", () => {
    const splitter = new ReplySplitter();
    expect(splitter.update("Look ```s").segments()).toEqual([prose("Look ```s")]);
    expect(splitter.update("Look ```st\n").segments()).toEqual([prose("Look "), code("st", "", false)]);
  });
});
