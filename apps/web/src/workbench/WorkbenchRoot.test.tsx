import { describe, expect, it } from "vitest";
import { fireEvent, render, screen } from "@testing-library/react";
import { useViewMode } from "./useViewMode";
import { ViewModeButton, WorkbenchRoot } from "./WorkbenchRoot";

function Tool() {
  const view = useViewMode();
  return (
    <WorkbenchRoot rootRef={view.ref} immersive={view.immersive}>
      <ViewModeButton view={view} />
      <input aria-label="Search" />
    </WorkbenchRoot>
  );
}

describe("workbench root", () => {
  it("covers the window in focus mode and steps back by its button or Escape", () => {
    const { container } = render(<Tool />);
    const root = container.firstElementChild as HTMLElement;
    const button = screen.getByRole("button");
    expect(button.getAttribute("title")).toBe("Focus mode. Press F, or Escape to step back.");
    expect(root.className).not.toContain("fixed");

    fireEvent.click(button);
    expect(root.className).toContain("fixed inset-0 z-50");
    expect(button.textContent).toBe("Leave focus mode");

    fireEvent.keyDown(screen.getByLabelText("Search"), { key: "Escape" });
    expect(button.textContent).toBe("Leave focus mode");
    fireEvent.keyDown(document.body, { key: "Escape" });
    expect(button.textContent).toBe("Focus mode");
    expect(root.className).not.toContain("fixed");
  });
});
