import { afterEach, describe, expect, it, vi } from "vitest";
import { fireEvent, screen, within } from "@testing-library/react";
import { advance, openLadder, press } from "../../test/ladderPage";

afterEach(() => vi.useRealTimers());

// jsdom has no CSS.escape, which places the instruction editor by its cell; ids here are plain.
if (typeof CSS === "undefined" || !CSS.escape) vi.stubGlobal("CSS", { escape: (id: string) => id });

// Going online takes 2900 ms; a download's overlay 5100 ms.
const online = 2900;
const transfer = 5100;

const lampOn = () => document.querySelector('[data-lamp="Lamp"]')?.getAttribute("data-on");
const messages = () => within(screen.getByRole("region", { name: "Messages" }));
const rowsWith = (text: string) =>
  messages()
    .queryAllByText(text)
    .map((cell) => cell.closest("li")!);

/** Opens the editor on a program, then runs the page on the fake clock. */
async function editorOn(program: unknown) {
  openLadder({ scratch: program });
  await screen.findByRole("region", { name: "Network 1" });
  vi.useFakeTimers();
}

async function simulate() {
  fireEvent.click(screen.getByRole("button", { name: "Simulate" }));
  await advance(online);
}

describe("runtime faults", () => {
  it.each<[string, unknown[], string[]]>([
    [
      "a divide by zero and a coil on an unknown tag",
      [
        { id: "r1", branches: [], outputs: [{ id: "d", type: "DIV", tag: "N", operand: "0", dest: "N" }] },
        { id: "r2", branches: [], outputs: [{ id: "g", type: "OTE", tag: "Ghost" }] },
      ],
      ["Divide: cannot divide 0 by zero.", 'Coil references unknown tag "Ghost".'],
    ],
    [
      "an undeclared timer and an undeclared counter",
      [
        { id: "r1", branches: [], outputs: [{ id: "t", type: "TON", tag: "T9", preset: 100 }] },
        { id: "r2", branches: [], outputs: [{ id: "c", type: "CTU", tag: "C9", preset: 5 }] },
      ],
      ['Timer "T9" is not declared.', 'Counter "C9" is not declared.'],
    ],
  ])("%s in one scan are one counted row each, however long it runs", async (_, rungs, faults) => {
    await editorOn({ name: "Faults", scanMs: 100, tags: [{ name: "N", type: "INT", value: 0 }], rungs });
    await simulate();
    await advance(3000);
    const scans = Number(/(\d+) scans/.exec(screen.getByRole("region", { name: "Simulator" }).textContent!)![1]);
    expect(scans).toBeGreaterThanOrEqual(20);
    for (const fault of faults) {
      const rows = rowsWith(fault);
      expect(rows, fault).toHaveLength(1);
      expect(within(rows[0]!).getByTestId("log-count").textContent).toBe(`×${scans}`);
    }
    expect(messages().getAllByRole("listitem").length).toBeLessThan(20);
  });
});

describe("a timer's preset as the editor shows it", () => {
  // The timer was declared from the instruction editor with the instruction's 5000 ms.
  const program = {
    name: "Delay",
    scanMs: 100,
    tags: [
      { name: "T1", type: "TIMER", value: 0, preset: 5000 },
      { name: "Lamp", type: "BOOL", value: 0, isOutput: true, address: "Q0.0" },
    ],
    rungs: [
      { id: "r1", branches: [], outputs: [{ id: "t", type: "TON", tag: "T1", preset: 5000 }] },
      {
        id: "r2",
        branches: [[{ id: "dn", type: "XIC", tag: "T1.DN" }]],
        outputs: [{ id: "l", type: "OTE", tag: "Lamp" }],
      },
    ],
  };

  it.each([
    ["shortened", "3000", "3.0 s"],
    ["lengthened", "8000", "8.0 s"],
  ])("%s in the instruction editor, is the one the next Simulate times", async (_, preset, shown) => {
    await editorOn(program);
    fireEvent.doubleClick(screen.getByRole("button", { name: "TON T1" }));
    const field = screen.getByLabelText("Preset");
    fireEvent.change(field, { target: { value: preset } });
    fireEvent.keyDown(field, { key: "Enter" });
    await simulate();
    const ms = Number(preset);
    await advance(ms - 300);
    expect(lampOn()).toBe("false");
    expect(screen.getByRole("region", { name: "Simulator" }).querySelector('[data-timer="T1"]')?.textContent).toContain(
      `/ ${shown}`,
    );
    await advance(500);
    expect(lampOn()).toBe("true");
  });
});

describe("going online after an edit", () => {
  // Lamp follows the Start button; the edit takes the contact away, so the new program lights Lamp at once.
  const program = {
    name: "Older",
    scanMs: 100,
    tags: [
      { name: "Start", type: "BOOL", value: 0, isInput: true, address: "I0.0", device: "PUSHBUTTON_NO" },
      { name: "Lamp", type: "BOOL", value: 0, isOutput: true, address: "Q0.0", device: "LAMP" },
    ],
    rungs: [
      {
        id: "r1",
        branches: [[{ id: "s", type: "XIC", tag: "Start" }]],
        outputs: [{ id: "l", type: "OTE", tag: "Lamp" }],
      },
    ],
  };
  const olderText = "The controller holds an older program than the one on screen.";

  it.each<[string, string, number[], string | null]>([
    ["downloads what is on screen and runs it", "Download and run", [transfer, online], "true"],
    ["runs the program the controller holds", "Run the older program", [online], "false"],
    ["cancels, and the controller stays offline", "Cancel", [online], null],
  ])("told the controller holds an older program, the engineer %s", async (_, choice, waits, lamp) => {
    await editorOn(program);
    fireEvent.click(screen.getByRole("button", { name: "Download" }));
    await advance(transfer);
    fireEvent.click(screen.getByRole("button", { name: "XIC Start" }));
    press("Delete");
    expect(screen.queryByRole("button", { name: "XIC Start" })).toBeNull();

    fireEvent.click(screen.getByRole("button", { name: "Simulate" }));
    const dialog = screen.getByRole("dialog", { name: "The controller holds an older program" });
    expect(rowsWith(olderText)).toHaveLength(1);
    fireEvent.click(within(dialog).getByRole("button", { name: choice }));
    // Each timed step (the transfer, then going online) starts once the one before it is done.
    for (const wait of waits) await advance(wait + 100);
    expect(rowsWith("Controller running.")).toHaveLength(lamp === null ? 0 : 1);
    if (lamp !== null) expect(lampOn()).toBe(lamp);
  });

  it("says nothing when the controller holds what is on screen", async () => {
    await editorOn(program);
    fireEvent.click(screen.getByRole("button", { name: "Download" }));
    await advance(transfer);
    await simulate();
    expect(screen.queryByRole("dialog", { name: "The controller holds an older program" })).toBeNull();
    expect(rowsWith(olderText)).toHaveLength(0);
    expect(screen.getByTestId("sim-status").textContent).toBe("RUN");
  });
});
