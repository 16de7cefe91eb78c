// An error met while a tool draws stays in the tool's own place: the message shows
// there, the sidebar still leads to every other tool, and Try again draws it anew.
import { afterEach, describe, expect, it, vi } from "vitest";
import { fireEvent, screen, within } from "@testing-library/react";
import { renderApp } from "../test/renderApp";

const failing = vi.hoisted(() => ({ route: "" }));

// Each page stands in for itself: it throws while drawing when its route is the failing one.
function page(route: string, text: string) {
  return function Page() {
    if (failing.route === route) throw new Error(`Cannot read properties of null (reading 'rect') on ${route}`);
    return <p>{text}</p>;
  };
}

vi.mock("../tools/ladder/LadderPage", () => ({ LadderPage: page("/ladder", "ladder up") }));
vi.mock("../tools/monitor/MonitorPage", () => ({ MonitorPage: page("/monitor", "monitor up") }));
vi.mock("../tools/convert/ConvertPage", () => ({ ConvertPage: page("/convert", "convert up") }));
vi.mock("../tools/chat/ChatPage", () => ({ ChatPage: page("/chat", "chat up") }));
vi.mock("../tools/hmi/HmiPage", () => ({ HmiPage: page("/hmi", "hmi up") }));
vi.mock("../tools/cad/CadPage", () => ({ CadPage: page("/cad", "cad up") }));
vi.mock("../tools/documents/DocumentsPage", () => ({ DocumentsPage: page("/documents", "documents up") }));
vi.mock("../pages/SettingsPage", () => ({ SettingsPage: page("/settings", "settings up") }));

afterEach(() => {
  failing.route = "";
  vi.restoreAllMocks();
});

describe("an error in one tool", () => {
  it.each([
    ["/ladder", "Ladder", "Chat", "chat up"],
    ["/monitor", "Monitor", "Ladder", "ladder up"],
    ["/convert", "Convert", "Ladder", "ladder up"],
    ["/chat", "Chat", "Ladder", "ladder up"],
    ["/hmi", "HMI", "Ladder", "ladder up"],
    ["/cad", "CAD", "Ladder", "ladder up"],
    ["/documents", "Documents", "Ladder", "ladder up"],
    ["/settings", "Settings", "Ladder", "ladder up"],
  ])("on %s shows in its place and the studio stays usable", async (route, name, other, otherText) => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    failing.route = route;
    renderApp(route, { list_projects: () => [] });
    const alert = await screen.findByRole("alert");
    expect(alert.textContent).toContain(`${name} stopped on an error.`);
    expect(alert.textContent).toContain(`reading 'rect') on ${route}`);
    // The error sits inside the page's own place, beside a sidebar that still works.
    expect(screen.getByRole("main").contains(alert)).toBe(true);
    fireEvent.click(within(screen.getByRole("navigation")).getByRole("link", { name: other }));
    expect(await screen.findByText(otherText)).toBeTruthy();
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it("Try again draws the tool anew once the fault is gone", async () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    failing.route = "/cad";
    renderApp("/cad", { list_projects: () => [] });
    await screen.findByRole("alert");
    failing.route = "";
    fireEvent.click(screen.getByRole("button", { name: "Try again" }));
    expect(await screen.findByText("cad up")).toBeTruthy();
  });
});
