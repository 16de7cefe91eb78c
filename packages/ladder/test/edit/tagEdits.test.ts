import { describe, expect, it } from "vitest";
import { type LadderTag, addTag, committedAddress, removeTag, tagNameAdvice, updateTag } from "../../src/index";
import { tag } from "../support/build";

const brief = (tags: readonly LadderTag[]) => tags.map((t) => `${t.name}@${t.address ?? "-"}`);

describe("adding and changing tags", () => {
  it("adds NewTag1 at M0.0, then NewTag2 at M0.1, skipping names in use", () => {
    const one = addTag([]);
    expect(brief(one)).toEqual(["NewTag1@M0.0"]);
    expect(brief(addTag(one))).toEqual(["NewTag1@M0.0", "NewTag2@M0.1"]);
    expect(brief(addTag([tag("NewTag1", "BOOL", { address: "M0.0" }), tag("NewTag3")])).at(-1)).toBe("NewTag2@M0.1");
  });

  it.each<[string, Partial<LadderTag>, string]>([
    ["ticking input moves M0.0 to I0.0", { isInput: true }, "NewTag1@I0.0"],
    ["ticking output moves it to Q0.0", { isOutput: true }, "NewTag1@Q0.0"],
    ["INT moves it to a memory word", { type: "INT" }, "NewTag1@MW0"],
    ["an address given with the change is kept", { isInput: true, address: "I0.3" }, "NewTag1@I0.3"],
    ["a comment leaves the address alone", { comment: "spare" }, "NewTag1@M0.0"],
  ])("%s", (_, patch, expected) => {
    const tags = [...addTag([]), tag("Other", "BOOL", { address: "M0.1" })];
    expect(brief(updateTag(tags, 0, patch))[0]).toBe(expected);
  });

  it("unticking input moves the tag to the first free M bit, past those in use", () => {
    const tags = [tag("A", "BOOL", { isInput: true, address: "I0.0" }), tag("B", "BOOL", { address: "M0.0" })];
    expect(brief(updateTag(tags, 0, { isInput: false }))).toEqual(["A@M0.1", "B@M0.0"]);
  });

  it.each<[string, Partial<LadderTag>, string]>([
    ["a free name is taken trimmed", { name: "  Lamp " }, "Lamp"],
    ["another tag's name is refused", { name: "Motor" }, "Start"],
    ["another tag's name with blanks around it is refused", { name: "Motor " }, "Start"],
    ["an empty name is refused", { name: "  " }, "Start"],
  ])("renaming: %s", (_, patch, name) => {
    const tags = [tag("Start", "BOOL", { isInput: true, address: "I0.0" }), tag("Motor", "BOOL", { isOutput: true })];
    const renamed = updateTag(tags, 0, { ...patch, comment: "kept" });
    expect(renamed.map((t) => t.name)).toEqual([name, "Motor"]);
    expect(renamed[0]?.comment).toBe("kept");
  });

  it.each<[string, LadderTag, Partial<LadderTag>, string]>([
    [
      "a BOOL output",
      tag("Lamp", "BOOL", { isOutput: true, device: "LAMP", address: "Q0.0" }),
      { type: "TIMER" },
      "T0",
    ],
    [
      "a BOOL input",
      tag("Go", "BOOL", { isInput: true, device: "SENSOR", address: "I0.0" }),
      { type: "COUNTER" },
      "C0",
    ],
    ["a timer", tag("T1", "TIMER", { address: "T0" }), { isOutput: true, device: "LAMP" }, "T0"],
  ])("%s made a timer or counter loses its input or output use and device", (_, start, patch, address) => {
    const [changed] = updateTag([start], 0, patch);
    expect(changed).not.toHaveProperty("isInput");
    expect(changed).not.toHaveProperty("isOutput");
    expect(changed).not.toHaveProperty("device");
    expect(changed?.address).toBe(address);
  });

  it("removes only the tag at the index", () => {
    expect(removeTag([tag("A"), tag("B"), tag("A")], 2).map((t) => t.name)).toEqual(["A", "B"]);
  });
});

describe("what the table refuses", () => {
  const tags = [tag("Start", "BOOL", { isInput: true, address: "I0.0" }), tag("Motor", "BOOL", { isOutput: true })];

  it.each([
    ["", "A tag needs a name."],
    ["   ", "A tag needs a name."],
    ["Motor", 'Another tag is already called "Motor".'],
    [" Motor ", 'Another tag is already called "Motor".'],
  ])("the name %j is refused with advice", (text, advice) => {
    expect(tagNameAdvice(text, 0, tags)).toContain(advice);
  });

  it("accepts a new name and the tag's own", () => {
    expect(tagNameAdvice("Start", 0, tags)).toBeUndefined();
    expect(tagNameAdvice("StartButton", 0, tags)).toBeUndefined();
  });

  it.each([
    [
      "I0.8",
      0,
      {
        advice:
          "Bits run 0 to 7. After I0.7 comes I1.0, not I0.8, the number after the dot is the bit inside the byte.",
      },
    ],
    [" i0.1 ", 0, { address: "I0.1" }],
    ["", 0, { address: undefined }],
    ["q0.2", 1, { address: "Q0.2" }],
  ])("the address %j for tag %i", (text, index, expected) => {
    expect(committedAddress(text, index, tags)).toEqual(expected);
  });

  it("an internal tag is refused Q0.2", () => {
    expect(committedAddress("q0.2", 0, [tag("Flag")])).toHaveProperty("advice");
  });
});
