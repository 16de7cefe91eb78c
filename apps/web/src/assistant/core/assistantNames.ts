// The dock's title per tool.

export const ASSISTANT_NAME = "KIRV AI";

export const assistantNames: Readonly<Record<string, string>> = {
  ladder: "KIRV AI, write logic",
  cad: "KIRV AI, draw",
  hmi: "KIRV AI, build a screen",
  convert: "KIRV AI, this conversion",
  monitor: "KIRV AI, the logic",
};
