import { newApplication } from "@kirv/hmi";
import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import { beforeAll, describe, expect, it } from "vitest";
import type { DocRecord } from "../../api/types";
import { renderApp, summary } from "../../test/renderApp";

beforeAll(async () => {
  globalThis.ResizeObserver ??= class {
    observe() {}
    disconnect() {}
    unobserve() {}
  } as unknown as typeof ResizeObserver;
  // The route loads the page lazily: transform it once here, so no wait below pays for it on a busy machine.
  await import("./HmiPage");
});

const twoScreens = JSON.stringify({ ...newApplication("Line"), screens: [{}, {}] });
const record = (id: string, projectId: string | null, doc = twoScreens): DocRecord => ({
  id,
  projectId,
  name: `App ${id}`,
  doc,
  updatedAt: "2026-03-05T12:00:00+00:00",
});
const projects = [summary({ id: "p-1", name: "Packaging Line" }), summary({ id: "p-2", name: "Filler" })];

function page(route: string, apps: DocRecord[], more: Record<string, (args: Record<string, unknown>) => unknown> = {}) {
  return renderApp(route, {
    hmi_list: () => apps,
    list_projects: () => projects,
    hmi_get: ({ id }) => apps.find((a) => a.id === id) ?? null,
    ladder_load: () => null,
    ...more,
  });
}

describe("the HMI page's list", () => {
  it("shows a card per application and starts the chooser on the first project", async () => {
    page("/hmi", [record("a", "p-2"), record("b", null, "not json")]);
    const a = await screen.findByRole("link", { name: /App a/ });
    expect(a.getAttribute("href")).toBe("/hmi?id=a");
    expect(a.textContent).toContain("Filler · 2 screens · 05/03/2026");
    expect(screen.getByRole("link", { name: /App b/ }).textContent).toContain("No project · 0 screens");
    const chooser = screen.getByRole("combobox", { name: "New application for" }) as HTMLSelectElement;
    expect(chooser.value).toBe("p-1");
    expect(screen.getByText("It binds to that project's ladder tags.")).toBeTruthy();
    fireEvent.change(chooser, { target: { value: "" } });
    expect(screen.getByText("Without a project there are no PLC tags to bind to.")).toBeTruthy();
  });

  it.each([
    ["one application of the project opens it", [record("a", "p-1"), record("b", "p-2")], true],
    ["two applications of the project stay on the list", [record("a", "p-1"), record("b", "p-1")], false],
  ])("?project=: %s", async (_, apps, opens) => {
    const { bridge } = page("/hmi?project=p-1", apps);
    if (opens) {
      await waitFor(() => expect(bridge.callsOf("hmi_get")).toEqual([{ id: "a" }]));
    } else {
      await screen.findByRole("link", { name: /App b/ });
      expect((screen.getByRole("combobox", { name: "New application for" }) as HTMLSelectElement).value).toBe("p-1");
      expect(bridge.callsOf("hmi_get")).toEqual([]);
    }
  });

  it("creates an application from a panel size, named after it when the name is blank, and opens it", async () => {
    const made = record("new", "p-1");
    const { bridge } = page("/hmi", [], { hmi_create: () => made, hmi_get: () => made });
    fireEvent.click(await screen.findByRole("button", { name: /^4" panel/ }));
    await waitFor(() => expect(bridge.callsOf("hmi_get")).toEqual([{ id: "new" }]));
    const [created] = bridge.callsOf("hmi_create");
    expect(created).toMatchObject({ projectId: "p-1", name: '4" panel application' });
    expect(JSON.parse(created?.doc as string).defaultSize).toEqual({ width: 480, height: 272 });
  });

  it("leaves the list as it was when the creation fails", async () => {
    const { bridge } = page("/hmi", [record("a", null)], {
      hmi_create: () => {
        throw "database is locked";
      },
    });
    fireEvent.change(await screen.findByRole("textbox", { name: "Application name" }), { target: { value: " Mine " } });
    const preset = screen.getByRole("button", { name: /^Full HD/ });
    fireEvent.click(preset);
    await waitFor(() => expect((preset as HTMLButtonElement).disabled).toBe(false));
    expect(bridge.callsOf("hmi_create")[0]?.name).toBe("Mine");
    expect(screen.getByRole("link", { name: /App a/ })).toBeTruthy();
    expect(screen.queryByText("database is locked")).toBeNull();
  });
});

describe("the HMI page's failures", () => {
  it.each([
    ["an unknown id", "/hmi?id=gone", {}, "That application is not in this install."],
    [
      "a refused list",
      "/hmi",
      {
        hmi_list: () => {
          throw "disk I/O error";
        },
      },
      "Could not read the local store.",
    ],
    [
      "a refused program",
      "/hmi?id=a",
      {
        ladder_load: () => {
          throw "no such table";
        },
      },
      "Could not open it.",
    ],
  ])("%s shows its sentence and the way back", async (_, route, more, sentence) => {
    page(route, [record("a", null)], more);
    expect(await screen.findByText(sentence)).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Back to the list" }));
    if (route !== "/hmi") expect(await screen.findByRole("link", { name: /App a/ })).toBeTruthy();
    else expect(await screen.findByText(sentence)).toBeTruthy();
  });

  it("opens an application against its program and shows the designer", async () => {
    page("/hmi?id=a", [record("a", null)]);
    const designer = await screen.findByTestId("hmi-designer");
    expect((within(designer).getByRole("textbox", { name: "Application name" }) as HTMLInputElement).value).toBe(
      "App a",
    );
  });
});

describe("the HMI page with a damaged document", () => {
  const rect = { x: 10, y: 10, w: 96, h: 36 };
  const withWidgets = (widgets: unknown, extra: Record<string, unknown> = {}) =>
    JSON.stringify({ name: "Damaged", screens: [{ id: "s1", name: "Main", widgets }], ...extra });
  const lamp = (more: Record<string, unknown>) => ({ id: "w1", kind: "lamp", rect, ...more });
  const damaged: Array<[string, string]> = [
    ["alarms:[null]", withWidgets([lamp({})], { alarms: [null] })],
    ["trends:[null]", withWidgets([lamp({})], { trends: [null] })],
    ["a widget without rect", withWidgets([{ id: "w1", kind: "lamp" }])],
    ['widgets:[null,5,"x"]', withWidgets([null, 5, "x", lamp({})])],
    ["connection:{protocol:{}}", withWidgets([lamp({})], { connection: { protocol: {} } })],
    ["an alarm without priority", withWidgets([lamp({})], { alarms: [{ id: "a", target: { tag: "M" } }] })],
    ["a trend without pens", withWidgets([lamp({})], { trends: [{ id: "t" }] })],
    ["tags:[null,{}]", withWidgets([lamp({})], { tags: [null, {}] })],
    ["a widget with value:null", withWidgets([lamp({ value: null })])],
    ["animations:[{}]", withWidgets([lamp({ animations: [{}] })])],
    ['onPress:"x"', withWidgets([{ id: "w1", kind: "button", rect, onPress: "x" }])],
    ["an alarm without target", withWidgets([lamp({})], { alarms: [{ id: "a", priority: "high" }] })],
    ["a pen without target", withWidgets([lamp({})], { trends: [{ id: "t", pens: [{ id: "p" }] }] })],
    ["pens not a list", withWidgets([lamp({})], { trends: [{ id: "t", pens: 4 }] })],
    ["recipes:[{}]", withWidgets([lamp({})], { recipes: [{}] })],
    ["faceplates:[{}]", withWidgets([lamp({})], { faceplates: [{}] })],
    ["a fill that loads an address", withWidgets([lamp({ fill: "url(http://e/x)" })])],
  ];

  it.each(damaged)("%s opens, says what it repaired, and every panel and Setup tab shows", async (_, doc) => {
    page("/hmi?id=a", [record("a", null, doc)]);
    const designer = await screen.findByTestId("hmi-designer");
    expect(within(designer).getByRole("status").textContent).toMatch(/could not be read and were repaired/);
    const layer = document.querySelector('[data-widget="w1"]');
    expect(layer).not.toBeNull();
    fireEvent.pointerDown(layer!, { button: 0 });
    expect(
      within(screen.getByRole("region", { name: "Properties" })).getByRole("textbox", { name: "Name" }),
    ).toBeTruthy();
    fireEvent.click(within(designer).getByRole("button", { name: "Setup" }));
    const setup = screen.getByRole("complementary", { name: "Setup" });
    for (const tab of within(setup).getAllByRole("tab")) {
      fireEvent.click(tab);
      expect(tab.getAttribute("aria-selected")).toBe("true");
    }
    expect(screen.getByTestId("hmi-designer")).toBe(designer);
    expect(document.body.innerHTML).not.toContain("http://e/x");
  });

  it("shows the back end's reason inside the window when a save is refused", async () => {
    page("/hmi?id=a", [record("a", null)], {
      hmi_save: () => {
        throw "the disk is full";
      },
    });
    const designer = await screen.findByTestId("hmi-designer");
    fireEvent.change(within(designer).getByRole("textbox", { name: "Application name" }), {
      target: { value: "Renamed" },
    });
    fireEvent.click(within(designer).getByRole("button", { name: "Save" }));
    expect((await within(designer).findByRole("alert")).textContent).toBe("Could not save: the disk is full");
    expect(within(designer).getByRole("button", { name: "Save" })).toBeTruthy();
  });
});
