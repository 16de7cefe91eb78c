import { describe, expect, it } from "vitest";
import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import { openLadder, press, showTagTable } from "../../test/ladderPage";

const tags = [
  { name: "Start", type: "BOOL", value: 0, isInput: true, address: "I0.0", device: "PUSHBUTTON_NO" },
  { name: "Lamp", type: "BOOL", value: 0, isOutput: true, address: "Q0.0", device: "LAMP" },
  { name: "B", type: "BOOL", value: 0 },
];
const mainRungs = [
  { id: "m1", branches: [[{ id: "a", type: "XIC", tag: "Start" }]], outputs: [{ id: "q", type: "OTE", tag: "Lamp" }] },
];
/** Main with one network, and Sub with one network holding XIC B. */
const twoRoutines = {
  name: "Line",
  tags,
  rungs: mainRungs,
  routines: [
    { id: "main", name: "Main", rungs: mainRungs },
    { id: "sub", name: "Sub", rungs: [{ id: "s1", branches: [[{ id: "b", type: "XIC", tag: "B" }]], outputs: [] }] },
  ],
};

const instructions = (scope: HTMLElement) =>
  within(scope)
    .queryAllByRole("button", { name: /^(XIC|XIO|ONS|OTE|OTL|OTU) / })
    .map((b) => b.getAttribute("aria-label"));

/** Opens Sub from the tree and pops it out into its own window. */
async function subInWindow() {
  const tree = await screen.findByRole("region", { name: "Project" });
  fireEvent.click(within(tree).getByRole("button", { name: "Sub" }));
  fireEvent.click(screen.getByRole("button", { name: "Pop out Sub" }));
  const window = screen.getByRole("dialog", { name: "KIRV Mini, Sub" });
  const main = screen.getAllByRole("region", { name: "Network 1" }).find((n) => !window.contains(n))!;
  return { window, main };
}

describe("a routine in its own window", () => {
  it.each<[string, (window: HTMLElement) => void, string[]]>([
    [
      "the a key with the caret in the window's network",
      (window) => {
        fireEvent.click(within(window).getByRole("button", { name: "Insert point 2" }));
        press("a");
      },
      ["XIC B", "XIC no tag"],
    ],
    [
      "the palette's XIO with a contact of the window selected",
      (window) => {
        fireEvent.click(within(window).getByRole("button", { name: "XIC B" }));
        fireEvent.click(within(screen.getByRole("region", { name: "Instructions" })).getByText("XIO"));
      },
      ["XIC B", "XIO no tag"],
    ],
    [
      "the d key after a click on the window's contact",
      (window) => {
        fireEvent.click(within(window).getByRole("button", { name: "XIC B" }));
        press("d");
      },
      ["XIC B", "OTE no tag"],
    ],
  ])("%s places into that network, and Main stays as it was", async (_, place, expected) => {
    openLadder({ scratch: twoRoutines });
    const { window, main } = await subInWindow();
    place(window);
    expect(instructions(window)).toEqual(expected);
    expect(instructions(main)).toEqual(["XIC Start", "OTE Lamp"]);
  });

  it("a right click on the window's background opens the routine's menu; on a network it does not", async () => {
    openLadder({ scratch: twoRoutines });
    const { window } = await subInWindow();
    fireEvent.contextMenu(within(window).getByRole("region", { name: "Network 1" }));
    expect(screen.queryByRole("menu")).toBeNull();

    fireEvent.contextMenu(within(window).getByTestId("routine-window-background"));
    const menu = screen.getByRole("menu", { name: "Sub" });
    expect(menu.textContent).toContain("1 network");
    fireEvent.click(within(menu).getByRole("menuitem", { name: "Add a network" }));
    expect(within(window).getAllByRole("region", { name: /^Network/ })).toHaveLength(2);
    expect(screen.getAllByRole("region", { name: /^Network/ }).filter((n) => !window.contains(n))).toHaveLength(1);
  });
});

describe("tag names stay unique however they are entered", () => {
  const program = { name: "Line", tags, rungs: mainRungs };

  it.each<[string, () => Promise<HTMLElement>, string, string[]]>([
    [
      "the table, another tag's name with a blank",
      async () => (await showTagTable(), screen.getByLabelText("Name of Lamp")),
      "Start ",
      ["Start", "Lamp", "B"],
    ],
    [
      "the table, blanks around a new name",
      async () => (await showTagTable(), screen.getByLabelText("Name of Lamp")),
      "  Beacon ",
      ["Start", "Beacon", "B"],
    ],
    [
      "a tag card, another tag's name with a blank",
      async () => screen.findByLabelText("Tag name Lamp"),
      " Start",
      ["Start", "Lamp", "B"],
    ],
  ])("renaming through %s", async (_, field, text, names) => {
    const { saved } = openLadder({ scratch: program });
    const input = await field();
    fireEvent.focus(input);
    fireEvent.change(input, { target: { value: text } });
    const refused = names.includes("Lamp");
    if (refused) expect(screen.getByRole("alert").textContent).toContain('Another tag is already called "Start".');
    fireEvent.blur(input);
    await waitFor(() => expect((saved() as typeof program).tags.map((t) => t.name)).toEqual(names));
    expect(screen.getAllByRole("region", { name: "Inputs" })[0]!.textContent).toContain("Start");
  });

  it("Compile reports a loaded program whose table holds a name twice", async () => {
    openLadder({ scratch: { ...program, tags: [...tags, { ...tags[0]!, isInput: false, isOutput: true }] } });
    fireEvent.click(await screen.findByRole("button", { name: "Compile" }));
    const messages = screen.getByRole("region", { name: "Messages" });
    expect(messages.textContent).toContain(
      'The tag table holds 2 tags named "Start". The program reads only the last; give each its own name.',
    );
  });
});

describe("a tag's use follows its type", () => {
  const program = { name: "Line", tags, rungs: mainRungs };

  it.each<[string, string, string, string]>([
    ["an output made a timer in the table", "Type of Lamp", "TIMER", "T0"],
    ["an output made a counter on its card", "Tag type Lamp", "COUNTER", "C0"],
  ])("%s leaves the outputs and keeps no device", async (_, label, type, address) => {
    openLadder({ scratch: program });
    await showTagTable();
    expect(document.querySelector('[data-lamp="Lamp"]')).not.toBeNull();
    fireEvent.change(screen.getByLabelText(label), { target: { value: type } });
    expect(document.querySelector('[data-lamp="Lamp"]')).toBeNull();
    expect((screen.getByLabelText("Use of Lamp") as HTMLSelectElement).value).toBe("internal");
    expect(screen.queryByLabelText("Device of Lamp")).toBeNull();
    expect((screen.getByLabelText("Address of Lamp") as HTMLInputElement).value).toBe(address);
    const card = document.querySelector('[data-tag-card="Lamp"]') as HTMLElement;
    expect(within(card).getByLabelText("output")).toHaveProperty("checked", false);
    expect(within(card).getByLabelText("output")).toHaveProperty("disabled", true);
  });
});

describe("an import is one undo step with its name", () => {
  it.each<[string, string[][], string, string[]]>([
    ["undone", [["z"]], "Line", ["Start", "Lamp", "B"]],
    ["undone and redone", [["z"], ["z", "shift"]], "Imported", ["Pump"]],
  ])("%s, the name field follows the program", async (_, keys, name, tagNames) => {
    const { container } = openLadder({ scratch: { name: "Line", tags, rungs: mainRungs } });
    await screen.findByRole("region", { name: "Network 1" });
    const file = {
      format: "kirv-project",
      version: 1,
      exportedAt: "2026-01-01T00:00:00.000Z",
      name: "Imported",
      program: { name: "Imported", tags: [{ name: "Pump", type: "BOOL", value: 0, isOutput: true }], rungs: [] },
    };
    const input = container.querySelector('input[type="file"]') as HTMLInputElement;
    // jsdom's File cannot read itself as text; the browser's can.
    const picked = Object.assign(new File([], "a.kirv.json"), { text: async () => JSON.stringify(file) });
    fireEvent.change(input, { target: { files: [picked] } });
    const dialog = await screen.findByRole("dialog", { name: "Replace this project?" });
    fireEvent.click(within(dialog).getByRole("button", { name: "Replace" }));
    await waitFor(() => expect((screen.getByLabelText("Project name") as HTMLInputElement).value).toBe("Imported"));
    for (const [key, shift] of keys) press(key!, { ctrlKey: true, shiftKey: shift === "shift" });
    expect((screen.getByLabelText("Project name") as HTMLInputElement).value).toBe(name);
    const cards = [...document.querySelectorAll("[data-tag-card]")].map((c) => c.getAttribute("data-tag-card"));
    expect(cards).toEqual(tagNames);
  });
});

describe("a right-click menu acts on the item under the pointer, not on the selection", () => {
  const program = {
    name: "Line",
    tags,
    rungs: [...mainRungs, { id: "m2", branches: [[{ id: "c", type: "XIC", tag: "B" }]], outputs: [] }],
  };
  const network = (n: number) => screen.getByRole("region", { name: `Network ${n}` });
  const choose = (target: Element, entry: string) => {
    fireEvent.contextMenu(target);
    fireEvent.click(within(screen.getByRole("menu")).getByRole("menuitem", { name: new RegExp(`^${entry}`) }));
  };

  it.each<[string, () => void, string[][]]>([
    [
      "Delete this instruction on Start",
      () => choose(within(network(1)).getByRole("button", { name: "XIC Start" }), "Delete this instruction"),
      [["OTE Lamp"], ["XIC B"]],
    ],
    [
      "Copy on Start, then Paste instruction here on network 2",
      () => {
        choose(within(network(1)).getByRole("button", { name: "XIC Start" }), "Copy");
        choose(network(2).querySelector("header")!, "Paste instruction here");
      },
      [
        ["XIC Start", "OTE Lamp"],
        ["XIC B", "XIC Start"],
      ],
    ],
    [
      "Move up on network 2",
      () => choose(network(2).querySelector("header")!, "Move up"),
      [["XIC B"], ["XIC Start", "OTE Lamp"]],
    ],
    [
      "Add a network below on network 1",
      () => choose(network(1).querySelector("header")!, "Add a network below"),
      [["XIC Start", "OTE Lamp"], []],
    ],
  ])("%s", async (_, act, expected) => {
    openLadder({ scratch: program });
    // Network 2's contact is selected the whole time.
    fireEvent.click(
      within(await screen.findByRole("region", { name: "Network 2" })).getByRole("button", { name: "XIC B" }),
    );
    act();
    expect([instructions(network(1)), instructions(network(2))]).toEqual(expected);
  });
});
