import { describe, expect, it, vi } from "vitest";
import { act, fireEvent, render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { AssistantDock, type AssistantDockProps } from "./AssistantDock";
import type { AssistantTurn } from "./core/assistantTypes";
import type { ModelPickerState } from "./useAssistant";

const FRAME_KEY = "kirv.assistant.frame.monitor.v1";

function dock(over: Partial<AssistantDockProps> = {}) {
  const props: AssistantDockProps = {
    toolId: "monitor",
    placeholder: "Ask about the running program",
    suggestions: ["Why is Motor off?"],
    turns: [],
    busy: false,
    steps: [],
    error: null,
    question: null,
    onSend: vi.fn(),
    onAnswer: vi.fn(),
    onStop: vi.fn(),
    ...over,
  };
  const view = render(<AssistantDock {...props} />);
  return {
    props,
    view,
    rerender: (more: Partial<AssistantDockProps>) => view.rerender(<AssistantDock {...props} {...more} />),
  };
}

const section = () => screen.getByTestId("assistant-dock");
const rootVariable = (name: string) => document.documentElement.style.getPropertyValue(name);
const stored = () => JSON.parse(localStorage.getItem(FRAME_KEY)!);

describe("AssistantDock frame", () => {
  it("opens floating at the default place with the tool's title", () => {
    dock();
    expect(screen.getByRole("heading").textContent).toBe("KIRV AI, the logic");
    expect(section().dataset.mode).toBe("floating");
    // jsdom's window is 1024 x 768.
    expect(section().style.left).toBe("664px");
    expect(section().style.top).toBe("312px");
    expect(screen.getByTitle("Resize. Smallest is 280 by 190.")).toBeTruthy();
  });

  it("docks round the sides, leaves room by the side's variable and stores every change", async () => {
    dock();
    const steps: Array<[string, string]> = [
      ["Dock it to the bottom.", "bottom"],
      ["Dock it to the right.", "right"],
      ["Dock it to the left.", "left"],
      ["Dock it to the top.", "top"],
    ];
    for (const [title, mode] of steps) {
      await userEvent.click(screen.getByTitle(title));
      expect(section().dataset.mode).toBe(mode);
      expect(stored().mode).toBe(mode);
    }
    expect(rootVariable("--kirv-ai-top")).toBe("400px");
    expect(rootVariable("--kirv-ai-bottom")).toBe("0px");
    await userEvent.click(screen.getByTitle("Float it, and drag it anywhere."));
    expect(rootVariable("--kirv-ai-top")).toBe("0px");
    expect(stored()).toEqual({ x: 664, y: 312, w: 340, h: 400, mode: "floating" });
  });

  it("opens an old docked frame at the bottom with the default size, and clears the variables when it goes", () => {
    localStorage.setItem(FRAME_KEY, '{"mode":"docked"}');
    const { view } = dock();
    expect(section().dataset.mode).toBe("bottom");
    expect(section().style.height).toBe("400px");
    expect(rootVariable("--kirv-ai-bottom")).toBe("400px");
    view.unmount();
    expect(rootVariable("--kirv-ai-bottom")).toBe("0px");
  });

  it("drags from the title bar, undocking first, and re-fits on a window resize without storing", () => {
    localStorage.setItem(FRAME_KEY, JSON.stringify({ x: 100, y: 100, w: 300, h: 200, mode: "right" }));
    dock();
    const bar = screen.getByRole("heading").parentElement!;
    fireEvent.pointerDown(bar, { clientX: 500, clientY: 500, pointerId: 1 });
    expect(section().dataset.mode).toBe("floating");
    fireEvent.pointerMove(bar, { clientX: 450, clientY: 9000, pointerId: 1 });
    fireEvent.pointerUp(bar, { pointerId: 1 });
    expect(stored()).toEqual({ x: 50, y: 734, w: 300, h: 200, mode: "floating" });

    act(() => {
      window.innerHeight = 400;
      window.dispatchEvent(new Event("resize"));
    });
    expect(section().style.top).toBe("366px");
    expect(stored().y).toBe(734);
    window.innerHeight = 768;
  });

  it("hung off the left edge, it is grabbed by whatever of its title bar is left, its buttons included", () => {
    // As far left as the clamp lets it go: only the right-hand 120 px, the buttons, are inside.
    localStorage.setItem(FRAME_KEY, JSON.stringify({ x: -500, y: 100, w: 340, h: 400, mode: "floating" }));
    dock();
    expect(section().style.left).toBe("-220px");
    const away = screen.getByTitle("Put it away. It comes back from the bar.");
    fireEvent.pointerDown(away, { clientX: 100, clientY: 110, pointerId: 1 });
    fireEvent.pointerMove(away, { clientX: 102, clientY: 111, pointerId: 1 });
    expect(section().style.left).toBe("-220px");
    fireEvent.pointerMove(away, { clientX: 400, clientY: 210, pointerId: 1 });
    fireEvent.pointerUp(away, { pointerId: 1 });
    fireEvent.click(away);
    expect(section().dataset.mode).toBe("floating");
    expect(stored()).toEqual({ x: 80, y: 200, w: 340, h: 400, mode: "floating" });
    // A press that stays put is still the button's click.
    fireEvent.pointerDown(away, { clientX: 400, clientY: 210, pointerId: 2 });
    fireEvent.pointerUp(away, { pointerId: 2 });
    fireEvent.click(away);
    expect(screen.getByTestId("assistant-bar")).toBeTruthy();
  });

  it("kept inside: a frame stored in a larger window opens wholly inside, and drags and resizes stay inside", () => {
    // 1024 × 768 here: the default frame of a 1280 × 800 window hangs over both edges.
    localStorage.setItem(FRAME_KEY, JSON.stringify({ x: 920, y: 344, w: 340, h: 400, mode: "floating" }));
    dock({ keepInside: true });
    expect([section().style.left, section().style.top]).toEqual(["684px", "344px"]);
    const bar = screen.getByRole("heading").parentElement!;
    fireEvent.pointerDown(bar, { clientX: 500, clientY: 500, pointerId: 1 });
    fireEvent.pointerMove(bar, { clientX: 900, clientY: 9000, pointerId: 1 });
    fireEvent.pointerUp(bar, { pointerId: 1 });
    expect(stored()).toEqual({ x: 684, y: 368, w: 340, h: 400, mode: "floating" });
    act(() => {
      window.innerWidth = 960;
      window.innerHeight = 600;
      window.dispatchEvent(new Event("resize"));
    });
    expect([section().style.left, section().style.top]).toEqual(["620px", "200px"]);
    window.innerWidth = 1024;
    window.innerHeight = 768;
  });

  it("puts itself away in a bar that counts the questions and brings it back", async () => {
    const turns: AssistantTurn[] = [
      { id: "u0", role: "you", text: "a" },
      { id: "r1", role: "kirv", text: "b" },
      { id: "u2", role: "you", text: "c" },
    ];
    const { rerender } = dock({ turns });
    await userEvent.click(screen.getByTitle("Put it away. It comes back from the bar."));
    const bar = screen.getByTestId("assistant-bar");
    expect(bar.textContent).toBe("KIRV AI, the logic2 asked");
    rerender({ turns, busy: true });
    expect(screen.getByTestId("assistant-bar").textContent).toContain("working…");
    await userEvent.click(within(screen.getByTestId("assistant-bar")).getByRole("button"));
    expect(section().dataset.mode).toBe("floating");
  });
});

describe("AssistantDock thread and input", () => {
  it("offers the suggestions on an empty thread and sends with Enter, keeping keys from the tool", async () => {
    const toolKeys = vi.fn();
    window.addEventListener("keydown", toolKeys);
    const { props } = dock();
    expect(screen.getByText(/Describe what you want\./)).toBeTruthy();
    await userEvent.click(screen.getByRole("button", { name: "Why is Motor off?" }));
    const box = screen.getByRole("textbox");
    expect((box as HTMLTextAreaElement).value).toBe("Why is Motor off?");
    await userEvent.type(box, "{Enter}");
    expect(props.onSend).toHaveBeenCalledWith("Why is Motor off?");
    expect(toolKeys).not.toHaveBeenCalled();
    window.removeEventListener("keydown", toolKeys);
  });

  it("shows a reply's steps and problems, the live steps and Stop while busy", async () => {
    const turns: AssistantTurn[] = [
      { id: "u0", role: "you", text: "why" },
      {
        id: "r1",
        role: "kirv",
        text: "Stop_PB reads 0.",
        steps: [{ id: "s", label: "Reading tags", state: "failed", detail: "T1 missing" }],
        problems: ["T1 is not in the program."],
      },
    ];
    const { props } = dock({ turns, busy: true, steps: [{ id: "x", label: "Looking", state: "doing" }] });
    expect(screen.getByText("T1 is not in the program.")).toBeTruthy();
    expect(screen.getByText("Reading tags").className).toContain("text-[#7A4A12]");
    expect(screen.getByText("Looking")).toBeTruthy();
    expect((screen.getByRole("textbox") as HTMLTextAreaElement).disabled).toBe(true);
    expect(screen.queryByRole("button", { name: "Send" })).toBeNull();
    await userEvent.click(screen.getByRole("button", { name: "Stop" }));
    expect(props.onStop).toHaveBeenCalled();
  });

  it("answers an open question with a chip or in the engineer's own words", async () => {
    const { props } = dock({ busy: true, question: { id: "q1", text: "Which timer?", options: ["TON", "TOF"] } });
    expect(screen.getByText("Or answer in your own words below.")).toBeTruthy();
    await userEvent.click(screen.getByRole("button", { name: "TOF" }));
    const box = screen.getByPlaceholderText("Your answer");
    await userEvent.type(box, "the retentive one");
    await userEvent.click(screen.getByRole("button", { name: "Answer" }));
    expect(props.onAnswer).toHaveBeenNthCalledWith(1, "TOF");
    expect(props.onAnswer).toHaveBeenNthCalledWith(2, "the retentive one");
    expect(props.onSend).not.toHaveBeenCalled();
  });

  it("offers Undo only for an undoable turn, the error line and the actions menu", async () => {
    const onUndo = vi.fn();
    const onSelect = vi.fn();
    const { rerender } = dock({ onUndo, turns: [{ id: "r0", role: "kirv", text: "done" }] });
    expect(screen.queryByTitle("Take back the last thing it produced.")).toBeNull();
    rerender({
      onUndo,
      turns: [{ id: "r0", role: "kirv", text: "done", undoable: true }],
      error: "That did not work. Try again.",
      actions: [{ id: "tags", label: "The tag values", hint: "What the simulator shows now", onSelect }],
    });
    await userEvent.click(screen.getByTitle("Take back the last thing it produced."));
    expect(onUndo).toHaveBeenCalled();
    expect(screen.getByRole("alert").textContent).toBe("That did not work. Try again.");
    await userEvent.click(screen.getByRole("button", { name: "Bring something in" }));
    await userEvent.click(screen.getByRole("menuitem", { name: /The tag values/ }));
    expect(onSelect).toHaveBeenCalled();
    expect(screen.queryByRole("menu")).toBeNull();
  });

  it.each<[string, Partial<ModelPickerState>, string]>([
    ["loading", { loading: true }, "loading…"],
    ["Auto", { value: null }, "Auto"],
    ["a listed model", { value: "b", options: [{ id: "b", label: "Model B" }] }, "Model B"],
    ["a model no longer listed", { value: "gone:1" }, "gone:1"],
  ])("the model button shows %s", async (_name, over, label) => {
    const onChange = vi.fn();
    const models: ModelPickerState = {
      source: "No provider connected",
      autoNote: "No model installed. Run ollama pull, then reopen this.",
      options: [],
      value: null,
      onChange,
      loading: false,
      ...over,
    };
    dock({ models });
    const button = screen.getByTitle("No provider connected. Click to change the model.");
    expect(button.textContent).toBe(label);
    await userEvent.click(button);
    expect(screen.getByRole("menu").textContent).toContain("No model installed. Run ollama pull, then reopen this.");
    await userEvent.click(screen.getByRole("menuitem", { name: /Auto/ }));
    expect(onChange).toHaveBeenCalledWith(null);
    expect(screen.queryByRole("menu")).toBeNull();
  });
});
