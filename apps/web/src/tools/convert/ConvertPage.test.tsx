import { describe, expect, it } from "vitest";
import { fireEvent, screen, waitFor } from "@testing-library/react";
import { folder, renderApp, settings } from "../../test/renderApp";

// jsdom's File has no text(); the page reads only the name and the text.
const openFile = (name: string, text: string) =>
  fireEvent.change(screen.getByLabelText("Program file"), { target: { files: [{ name, text: async () => text }] } });

const withFolder = {
  ladder_list: () => [],
  list_projects: () => [],
  settings_load: () => settings({ workspaceDir: "/w", lastProject: "/w/A" }),
  list_project_folders: () => [folder("A")],
};

describe("the convert page", () => {
  it("keeps the example's results when a project file is refused, and shows the advice", async () => {
    renderApp("/convert", { ladder_list: () => [], list_projects: () => [] });
    expect(await screen.findByText("No saved programs")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Example" }));
    expect(screen.getByText("Motor start/stop with seal-in (example)")).toBeTruthy();
    expect(screen.getByText("Motor_start_stop_with_seal_in.st")).toBeTruthy();
    openFile("Line 3.ACD", "x");
    expect(
      await screen.findByText(
        "Line 3.ACD is a Studio 5000 project, which is a proprietary project file rather than an export. KIRV does not open those.",
      ),
    ).toBeTruthy();
    expect(screen.getByText(/^In Studio 5000, right click the program/)).toBeTruthy();
    expect(screen.getAllByRole("tab")).toHaveLength(4);
    expect(screen.getByText("Motor start/stop with seal-in (example)")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "use a project instead" }));
    expect(screen.getByRole("heading", { name: "Nothing to convert yet" })).toBeTruthy();
  });

  it("files outputs by kind into the open project folder and shows a refusal's text", async () => {
    const { bridge } = renderApp("/convert", {
      ...withFolder,
      save_into_project: ({ filename }) =>
        String(filename).endsWith(".xml")
          ? Promise.reject("the disk is full")
          : `/w/A/03 Programs/Exports/${String(filename)}`,
    });
    fireEvent.click(await screen.findByRole("button", { name: "Example" }));
    fireEvent.click(await screen.findByRole("button", { name: "Save to project" }));
    expect(await screen.findByText("Saved to /w/A/03 Programs/Exports/Motor_start_stop_with_seal_in.st")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "All targets" }));
    expect(await screen.findByRole("alert")).toHaveProperty("textContent", "the disk is full");
    await waitFor(() => expect(bridge.callsOf("save_into_project")).toHaveLength(5));
    expect(bridge.callsOf("save_into_project").map((c) => [c.kind, c.filename])).toEqual([
      ["export", "Motor_start_stop_with_seal_in.st"],
      ["export", "Motor_start_stop_with_seal_in.st"],
      ["export", "Motor_start_stop_with_seal_in.scl"],
      ["export", "Motor_start_stop_with_seal_in.L5X.txt"],
      ["plcopen", "Motor_start_stop_with_seal_in.xml"],
    ]);
  });
});
