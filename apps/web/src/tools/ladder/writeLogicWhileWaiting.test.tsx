import { describe, expect, it } from "vitest";
import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import { deferred } from "../../test/fakeBridge";
import { openLadder, press } from "../../test/ladderPage";

const generated = {
  tags: [
    { name: "Lamp_PB", type: "BOOL", value: 0, isInput: true },
    { name: "Lamp", type: "BOOL", value: 0, isOutput: true },
  ],
  rungs: [{ branches: [[{ type: "XIC", tag: "Lamp_PB" }]], outputs: [{ type: "OTE", tag: "Lamp" }] }],
};

const oneNetwork = {
  name: "Line",
  tags: [{ name: "Start", type: "BOOL", value: 0, isInput: true }],
  rungs: [{ id: "r1", branches: [[{ id: "s", type: "XIC", tag: "Start" }]], outputs: [] }],
};

const networks = () => screen.getAllByRole("region", { name: /^Network \d+$/ });
const cards = () => [...document.querySelectorAll("[data-tag-card]")].map((c) => c.getAttribute("data-tag-card"));

describe("edits made while the write-logic assistant waits", () => {
  it.each<[string, unknown, () => void, number, string[], string]>([
    [
      "two networks added",
      oneNetwork,
      () => (press("n"), press("n")),
      4,
      ["Start", "Lamp_PB", "Lamp"],
      "1 rung added.",
    ],
    [
      "a tag added",
      oneNetwork,
      () =>
        fireEvent.click(within(screen.getByRole("region", { name: "Tags" })).getByRole("button", { name: "+ Add" })),
      2,
      ["Start", "NewTag1", "Lamp_PB", "Lamp"],
      "1 rung added.",
    ],
    [
      "a first network added to an empty program",
      { ...oneNetwork, rungs: [] },
      () => press("n"),
      2,
      ["Start", "Lamp_PB", "Lamp"],
      "1 rung added.",
    ],
  ])("are kept: %s, then the reply merges into the program as it is", async (_, start, edit, count, tags, answer) => {
    const reply = deferred<{ text: string; model: string }>();
    const { bridge } = openLadder(
      { scratch: start },
      { ai_complete: () => reply.promise, ollama_models: () => ({ models: [], suggested: null }) },
    );
    await screen.findByText("KIRV AI, write logic");
    fireEvent.click(within(screen.getByTestId("assistant-bar")).getByRole("button", { name: "KIRV AI, write logic" }));
    const dock = screen.getByRole("region", { name: "KIRV AI, write logic" });
    fireEvent.change(within(dock).getByLabelText("Message to the assistant"), {
      target: { value: "A lamp that follows its button" },
    });
    fireEvent.click(within(dock).getByRole("button", { name: "Send" }));
    await waitFor(() => expect(bridge.callsOf("ai_complete")).toHaveLength(1));

    edit();
    reply.resolve({ text: JSON.stringify(generated), model: "m1" });
    await waitFor(() => expect(within(dock).getByTestId("assistant-reply").textContent).toContain(answer));

    expect(networks()).toHaveLength(count);
    const last = networks().at(-1)!;
    expect(within(last).getByRole("button", { name: "XIC Lamp_PB" })).toBeTruthy();
    expect(within(last).getByRole("button", { name: "OTE Lamp" })).toBeTruthy();
    expect(cards()).toEqual(tags);
  });
});
