import { fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { HmiToolsPanel } from "./HmiToolsPanel";

afterEach(() => localStorage.clear());

const KEY = "kirv.hmi.tools.v1";

function panel() {
  render(<HmiToolsPanel runtime={null} frame={0} onAdd={() => {}} onAckAll={() => {}} />);
  const details = Array.from(document.querySelectorAll("details"));
  const name = (d: HTMLDetailsElement) => (d.querySelector("summary")?.textContent ?? "").replace(/ \d+$/, "");
  const open = () => details.filter((d) => d.open).map(name);
  const byName = (n: string) => details.find((d) => name(d) === n) as HTMLDetailsElement;
  return { details, open, byName };
}

describe("HmiToolsPanel groups", () => {
  it.each<[string, string | null]>([
    ["nothing stored", null],
    ["unreadable text", "{not json"],
    ["a list instead of an object", "[true]"],
  ])("opens Objects, Vessels and Pumps and fans with %s", (_name, stored) => {
    if (stored !== null) localStorage.setItem(KEY, stored);
    const { open, details } = panel();
    expect(open()).toEqual(["Objects", "Vessels", "Pumps and fans"]);
    expect(details.length).toBeGreaterThan(3);
  });

  it("stores a toggled group, and Expand all and Collapse all, and opens as stored next time", () => {
    const first = panel();
    const vessels = first.byName("Vessels");
    vessels.open = false;
    fireEvent(vessels, new Event("toggle"));
    expect(JSON.parse(localStorage.getItem(KEY)!)).toMatchObject({ Objects: true, Vessels: false });

    fireEvent.click(screen.getByRole("button", { name: "Expand all" }));
    expect(first.open()).toHaveLength(first.details.length);
    fireEvent.click(screen.getByRole("button", { name: "Collapse all" }));
    expect(first.open()).toEqual([]);
    const stored = JSON.parse(localStorage.getItem(KEY)!) as Record<string, boolean>;
    expect(Object.keys(stored)).toHaveLength(first.details.length);
    expect(Object.values(stored).every((v) => v === false)).toBe(true);

    localStorage.setItem(KEY, JSON.stringify({ Valves: true }));
    document.body.innerHTML = "";
    expect(panel().open()).toEqual(["Valves"]);
  });
});
