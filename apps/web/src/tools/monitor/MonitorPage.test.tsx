import { describe, expect, it } from "vitest";
import { screen } from "@testing-library/react";
import { renderApp, summary } from "../../test/renderApp";

const record = (name: string, doc: string, projectId: string | null = null) => ({
  id: name,
  projectId,
  name,
  doc,
  updatedAt: "2026-01-01T00:00:00+00:00",
});
const runnable = JSON.stringify({ name: "Line", tags: [], rungs: [{ id: "r", branches: [[]], outputs: [] }] });
const notAProgram = JSON.stringify([{ id: "r", branches: [[]], outputs: [] }]);

describe("the monitor page", () => {
  it("lists runnable programs by project and names the unreadable ones in the banner", async () => {
    renderApp("/monitor", {
      ladder_list: () => [
        record("Line", runnable, "p-1"),
        record("Broken", "{not json"),
        record("Old", notAProgram, "p-1"),
      ],
      list_projects: () => [summary()],
    });
    expect(await screen.findByRole("option", { name: "Packaging Line, Line" })).toBeTruthy();
    const program = screen.getByRole("combobox", { name: "Program" });
    expect([...program.querySelectorAll("option")].map((o) => o.textContent)).toEqual(["Packaging Line, Line"]);
    expect(
      screen.getByText(
        "2 saved programs could not be read and are not listed: Broken, Old. Open them in Ladder and save again to repair the file.",
      ),
    ).toBeTruthy();
  });

  it("shows what to do when nothing can run", async () => {
    renderApp("/monitor", { ladder_list: () => [record("Broken", "{")], list_projects: () => [] });
    expect(await screen.findByRole("heading", { name: "Nothing to run yet" })).toBeTruthy();
    expect(
      screen.getByText(
        '"Broken" is saved against a project but could not be read, so it is not listed here. Open in Ladder and save again to repair the file.',
      ),
    ).toBeTruthy();
    expect(screen.getByRole("link", { name: "Open Ladder" }).getAttribute("href")).toBe("/ladder");
  });

  it("says when the programs cannot be read", async () => {
    renderApp("/monitor", { ladder_list: () => Promise.reject("database is locked"), list_projects: () => [] });
    expect(await screen.findByText("The saved programs could not be read.")).toBeTruthy();
    expect(
      screen.getByText("Programs are stored on this machine. If this keeps happening, reopen the app."),
    ).toBeTruthy();
  });
});
