import { describe, expect, it } from "vitest";
import { joinClasses } from "./joinClasses";

describe("joinClasses", () => {
  it.each([
    [["h-10", "h-8"], "h-8"],
    [["bg-ink-900 text-white", "bg-teal"], "text-white bg-teal"],
    [["text-sm text-ink-900", "text-teal-500"], "text-sm text-teal-500"],
    [["text-sm text-ink-900", "text-[13px]"], "text-ink-900 text-[13px]"],
    [["px-4", "px-3"], "px-3"],
    [["ring-2 ring-teal-400", "ring-danger"], "ring-2 ring-danger"],
    [["bg-ink-50/40", "bg-ink-50/60"], "bg-ink-50/60"],
  ])("keeps the later of conflicting utilities: %j", (input, out) => expect(joinClasses(...input)).toBe(out));

  it("takes texts, lists, condition objects and empty values", () => {
    expect(joinClasses("a", ["b", ["c"]], { d: true, e: false }, null, undefined, false, "")).toBe("a b c d");
  });
});
