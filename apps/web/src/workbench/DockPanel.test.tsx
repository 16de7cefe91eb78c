import { describe, expect, it } from "vitest";
import { fireEvent, render, screen } from "@testing-library/react";
import { createDock, type PanelDef } from "./core/dock";
import { DockPanel } from "./DockPanel";
import { ClosedPanelsStrip } from "./ClosedPanelsStrip";
import { useDockLayout } from "./useDockLayout";

const PANELS: PanelDef[] = [
  { id: "tags", title: "Tags", side: "left", size: 240, min: 160, max: 400, blurb: "The tag table." },
  {
    id: "props",
    title: "Properties",
    side: "right",
    size: 280,
    min: 200,
    max: 480,
    blurb: "What the selection is.",
    sides: ["right", "left"],
  },
];
const KEY = "kirv.test.layout.v1";
const dock = createDock(PANELS, KEY);

function Tool() {
  const { layout, setOpen, setSize, setSide, reset } = useDockLayout(dock);
  return (
    <div>
      {PANELS.filter((def) => layout[def.id]?.open).map((def) => (
        <DockPanel
          key={def.id}
          dock={dock}
          id={def.id}
          layout={layout}
          onResize={(size) => setSize(def.id, size)}
          onClose={() => setOpen(def.id, false)}
          onMove={(side) => setSide(def.id, side)}
        >
          {def.title} body
        </DockPanel>
      ))}
      <ClosedPanelsStrip dock={dock} layout={layout} onOpen={(id) => setOpen(id, true)} onReset={reset} />
    </div>
  );
}

const stored = () => JSON.parse(localStorage.getItem(KEY) ?? "null");

describe("dock panels and the closed-panels strip", () => {
  it("closes a panel into the strip, brings it back, and resets the layout", () => {
    render(<Tool />);
    expect(screen.getByText("Closed panels come back here. Nothing is closed.")).toBeTruthy();
    expect(screen.queryByText("Reset layout")).toBeNull();

    fireEvent.click(screen.getByTitle("Close Tags. It goes to the strip along the bottom."));
    expect(screen.queryByText("Tags body")).toBeNull();
    expect(stored().tags.open).toBe(false);
    const back = screen.getByTitle("The tag table. Click to bring it back.");
    expect(back.textContent).toBe("Tags");

    fireEvent.click(back);
    expect(screen.getByText("Tags body")).toBeTruthy();
    expect(screen.queryByText("Reset layout")).toBeNull();

    fireEvent.click(screen.getByTitle("Close Tags. It goes to the strip along the bottom."));
    fireEvent.click(screen.getByText("Reset layout"));
    expect(screen.getByText("Tags body")).toBeTruthy();
    expect(screen.queryByText("Reset layout")).toBeNull();
    expect(stored().tags).toEqual({ open: true, size: 240 });
  });

  it("keeps a closed panel closed when the tool comes back", () => {
    const first = render(<Tool />);
    fireEvent.click(screen.getByTitle("Close Properties. It goes to the strip along the bottom."));
    first.unmount();
    render(<Tool />);
    expect(screen.queryByText("Properties body")).toBeNull();
    expect(screen.getByText("Properties")).toBeTruthy();
  });

  it("offers a move button only for panels with more than one side", () => {
    render(<Tool />);
    expect(screen.queryByTitle(/^Move Tags/)).toBeNull();
    fireEvent.click(screen.getByTitle("Move Properties to the left."));
    expect(screen.getByText("Properties body").closest("section")?.dataset.side).toBe("left");
    fireEvent.click(screen.getByTitle("Move Properties to the right."));
    expect(stored().props.side).toBe("right");
  });

  it("resizes by the inner edge in whole pixels and stops at the bounds", () => {
    render(<Tool />);
    const tags = screen.getByText("Tags body").closest("section")!;
    const edge = screen.getByRole("separator", { name: "Resize Tags" });
    fireEvent.pointerDown(edge, { clientX: 240, pointerId: 1 });
    fireEvent.pointerMove(edge, { clientX: 270.6, pointerId: 1 });
    expect(tags.style.width).toBe("271px");
    fireEvent.pointerMove(edge, { clientX: 900, pointerId: 1 });
    expect(tags.style.width).toBe("400px");
    fireEvent.pointerUp(edge, { pointerId: 1 });
    fireEvent.pointerMove(edge, { clientX: 100, pointerId: 1 });
    expect(tags.style.width).toBe("400px");

    const props = screen.getByText("Properties body").closest("section")!;
    const right = screen.getByRole("separator", { name: "Resize Properties" });
    fireEvent.pointerDown(right, { clientX: 1000, pointerId: 2 });
    fireEvent.pointerMove(right, { clientX: 950, pointerId: 2 });
    expect(props.style.width).toBe("330px");
    expect(stored().props.size).toBe(330);
  });
});
