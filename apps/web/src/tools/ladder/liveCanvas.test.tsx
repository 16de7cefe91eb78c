import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { act, fireEvent, render, screen, within } from "@testing-library/react";
import type { LadderProgram, LadderTag } from "@kirv/ladder";
import type { LadderStorage } from "./ladderStorage";
import { LoadedEditor } from "./LoadedEditor";

// Probes: each drawn network draws its title once, the list of networks asks for the
// network drag state once per drawing, and the toolbar counts its own drawings.
const drawn = vi.hoisted(() => ({ titles: new Map<number, number>(), lists: 0, toolbars: 0 }));

vi.mock("./Toolbar", async (original) => {
  const actual = await original<typeof import("./Toolbar")>();
  return {
    ...actual,
    Toolbar: (props: Parameters<typeof actual.Toolbar>[0]) => {
      drawn.toolbars++;
      return actual.Toolbar(props);
    },
  };
});

vi.mock("./NetworkTitle", async (original) => {
  const actual = await original<typeof import("./NetworkTitle")>();
  return {
    NetworkTitle: (props: Parameters<typeof actual.NetworkTitle>[0]) => {
      drawn.titles.set(props.number, (drawn.titles.get(props.number) ?? 0) + 1);
      return actual.NetworkTitle(props);
    },
  };
});

vi.mock("./useNetworkDrag", async (original) => {
  const actual = await original<typeof import("./useNetworkDrag")>();
  return {
    ...actual,
    useNetworkDrag: () => {
      drawn.lists++;
      return actual.useNetworkDrag();
    },
  };
});

// Network n: a selector input In<n> drives Out<n> through one contact.
const size = 24;
const program: LadderProgram = {
  name: "Many",
  scanMs: 20,
  tags: Array.from({ length: size }, (_, n) => [
    { name: `In${n}`, type: "BOOL", value: 0, isInput: true, device: "SELECTOR" },
    { name: `Out${n}`, type: "BOOL", value: 0, isOutput: true },
  ]).flat() as LadderTag[],
  rungs: Array.from({ length: size }, (_, n) => ({
    id: `r${n}`,
    branches: [[{ id: `c${n}`, type: "XIC", tag: `In${n}` }]],
    outputs: [{ id: `q${n}`, type: "OTE", tag: `Out${n}` }],
  })),
};

const storage: LadderStorage = { load: async () => null, save: async () => {} };

const network = (number: number) => screen.getByRole("region", { name: `Network ${number}` });
const badge = (number: number) => within(network(number)).queryByText(/^(TRUE|FALSE)$/)?.textContent ?? null;
const redrawn = () => [...drawn.titles.keys()].sort((a, b) => a - b);

async function advance(ms: number) {
  await act(async () => {
    await vi.advanceTimersByTimeAsync(ms);
  });
}

function forget() {
  drawn.titles.clear();
  drawn.lists = 0;
  drawn.toolbars = 0;
}

function editor() {
  render(
    <LoadedEditor
      projectId="scratch"
      storage={storage}
      crossLinks={[]}
      program={program}
      name="Many"
      missing={false}
    />,
  );
}

/** The editor running the program, past the going-online steps. */
async function running() {
  editor();
  fireEvent.click(screen.getByRole("button", { name: "Simulate" }));
  await advance(3000);
  expect(screen.getByTestId("sim-status").textContent).toContain("RUN");
  forget();
}

describe("the running canvas", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    forget();
  });
  afterEach(() => vi.useRealTimers());

  it("a scan that changes nothing redraws no network, not the list and not the toolbar", async () => {
    await running();
    const toolbar = document.querySelector<HTMLElement>('[data-tour="toolbar"]')!;
    const scans = () => Number(/(\d+)\s*$/.exec(toolbar.textContent ?? "")?.[1]);
    const before = scans();
    await advance(100);
    expect(redrawn()).toEqual([]);
    expect(drawn.lists).toBe(0);
    expect(drawn.toolbars).toBe(0);
    expect(scans()).toBe(before + 5);
    expect(badge(1)).toBe("FALSE");
  });

  it("a scan that changes one rung's power redraws that network only", async () => {
    await running();
    const contact = within(network(4)).getByRole("button", { name: "XIC In3" });
    fireEvent.pointerDown(contact, { button: 0 });
    fireEvent.pointerUp(contact, { button: 0 });
    // Pressing the contact changes a live tag, not any power: nothing redraws yet.
    expect(redrawn()).toEqual([]);
    await advance(20);
    expect(redrawn()).toEqual([4]);
    expect(drawn.lists).toBe(0);
    expect(badge(4)).toBe("TRUE");
    expect(contact.getAttribute("data-powered")).toBe("true");
    expect(within(network(4)).getByRole("button", { name: "OTE Out3" }).getAttribute("data-powered")).toBe("true");
    expect([badge(3), badge(5)]).toEqual(["FALSE", "FALSE"]);

    forget();
    await advance(100);
    expect(redrawn()).toEqual([]);
    expect(drawn.lists).toBe(0);
  });

  it("stopping redraws every network without power", async () => {
    await running();
    const contact = within(network(2)).getByRole("button", { name: "XIC In1" });
    fireEvent.pointerDown(contact, { button: 0 });
    fireEvent.pointerUp(contact, { button: 0 });
    await advance(20);
    expect(contact.getAttribute("data-powered")).toBe("true");

    forget();
    const toolbar = document.querySelector<HTMLElement>('[data-tour="toolbar"]')!;
    fireEvent.click(within(toolbar).getByRole("button", { name: "Stop" }));
    expect(redrawn()).toEqual(Array.from({ length: size }, (_, n) => n + 1));
    expect(contact.getAttribute("data-powered")).toBe("false");
    expect(badge(2)).toBeNull();
  });
});

describe("the canvas while editing", () => {
  it("a collapsed network stays collapsed when another network is selected", () => {
    editor();
    fireEvent.click(within(network(2)).getByTitle("Collapse this network"));
    expect(network(2).querySelectorAll("[data-el-id]")).toHaveLength(0);
    fireEvent.click(within(network(5)).getByTitle("Drag to reorder this network. Right-click for more."));
    expect(network(5).dataset.selected).toBe("true");
    expect(network(2).querySelectorAll("[data-el-id]")).toHaveLength(0);
    expect(within(network(2)).getByTitle("Expand this network").getAttribute("aria-expanded")).toBe("false");
  });
});
