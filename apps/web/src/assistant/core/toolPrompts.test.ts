import { describe, expect, it } from "vitest";
import { composeToolPrompt, toolPrompts } from "./toolPrompts";

describe("tool prompts", () => {
  it("puts the context and the question under the tool's label", () => {
    expect(composeToolPrompt(toolPrompts.convert!, "SRC", "Why?")).toBe(
      "Here is what I am looking at in the converter:\n\nSRC\n\nMy question: Why?",
    );
  });

  it.each([
    ["monitor", 18, 9, '  "I cannot tell from this, watch X while you press Y" is a good answer.'],
    ["monitor", 18, 0, "You help an engineer read a running ladder program in a simulator."],
    ["convert", 20, 19, "Two or three short paragraphs at most."],
    ["convert", 20, 8, "  concretely, in the target platform's terms."],
  ])("the %s prompt has %i lines; line %i reads as written", (tool, count, index, line) => {
    const lines = toolPrompts[tool]!.system.split("\n");
    expect(lines).toHaveLength(count);
    expect(lines[index]).toBe(line);
  });
});
