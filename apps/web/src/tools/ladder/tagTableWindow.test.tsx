import { describe, expect, it } from "vitest";
import { fireEvent, screen, within } from "@testing-library/react";
import { openLadder } from "../../test/ladderPage";

const program = {
  name: "Line",
  tags: [
    { name: "Start", type: "BOOL", value: 0, isInput: true, address: "I0.0" },
    { name: "Lamp", type: "BOOL", value: 0, isOutput: true, address: "Q0.0" },
  ],
  rungs: [{ id: "r1", branches: [[{ id: "s", type: "XIC", tag: "Start" }]], outputs: [] }],
};

const windowName = "KIRV Mini, Tag table";

/** Pops the tag table out from the project tree's row, with the routine still shown in the tree. */
async function tableInWindow() {
  const tree = await screen.findByRole("region", { name: "Project" });
  fireEvent.click(within(tree).getByRole("button", { name: "Pop out the tag table" }));
  expect(screen.queryByTestId("tree-tag-table")).toBeNull();
  return screen.getByRole("dialog", { name: windowName });
}

describe("the tag table in its own window", () => {
  it.each<[string, (window: HTMLElement) => void]>([
    [
      "its dock button",
      (window) => fireEvent.click(within(window).getByRole("button", { name: "Dock back into the editor" })),
    ],
    ["its close button", (window) => fireEvent.click(within(window).getByRole("button", { name: "Close" }))],
    [
      "the tree's pop-out button again",
      () =>
        fireEvent.click(
          within(screen.getByRole("region", { name: "Project" })).getByRole("button", {
            name: "Pop out the tag table",
          }),
        ),
    ],
  ])("goes back under the project tree by %s", async (_, dock) => {
    openLadder({ scratch: program });
    dock(await tableInWindow());
    expect(screen.queryByRole("dialog", { name: windowName })).toBeNull();
    const under = screen.getByTestId("tree-tag-table");
    expect(screen.getByRole("region", { name: "Project" }).contains(under)).toBe(true);
    expect(within(under).getByRole("table", { name: "Tags" })).toBeTruthy();
  });

  it.each(["Address of Lamp", "Name of Lamp"])(
    "Escape in the %s field drops the typing and leaves the field, and the window stays",
    async (label) => {
      openLadder({ scratch: program });
      const window = await tableInWindow();
      const field = within(window).getByLabelText(label) as HTMLInputElement;
      const before = field.value;
      field.focus();
      fireEvent.change(field, { target: { value: "I0.8" } });
      fireEvent.keyDown(field, { key: "Escape" });
      expect(screen.getByRole("dialog", { name: windowName })).toBe(window);
      expect(document.activeElement).not.toBe(field);
      expect((within(window).getByLabelText(label) as HTMLInputElement).value).toBe(before);
      expect(within(window).queryByRole("alert")).toBeNull();
    },
  );
});
