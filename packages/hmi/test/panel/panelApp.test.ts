// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { workedExamples, type LadderProgram } from "@kirv/ladder";
import {
  bootPanel,
  newApplication,
  NO_APPLICATION,
  PanelApp,
  panelScale,
  writesActions,
  type HmiApplication,
  type HmiWidget,
  type PanelHandle,
} from "../../src/index";

const sealIn = workedExamples.find((e) => e.key === "motor-seal-in")?.program as LadderProgram;
const rect = { x: 0, y: 0, w: 96, h: 36 };

function app(widgets: HmiWidget[], screens = 1): HmiApplication {
  const base = newApplication("Line 4");
  const first = { ...(base.screens[0] as HmiApplication["screens"][number]), widgets };
  const more = Array.from({ length: screens - 1 }, (_, i) => ({
    ...first,
    id: `s${i + 2}`,
    name: `Screen ${i + 2}`,
    slug: `screen-${i + 2}`,
    widgets: [{ id: `t${i}`, kind: "text", rect, text: `On screen ${i + 2}` }],
  }));
  return { ...base, screens: [first, ...more] };
}

let running: PanelHandle | null = null;
afterEach(() => {
  running?.stop();
  running = null;
  document.body.replaceChildren();
});

function mount(doc: HmiApplication, program: LadderProgram | null = sealIn): HTMLElement {
  const root = document.createElement("div");
  document.body.appendChild(root);
  running = PanelApp(root, doc, program);
  return root;
}

const navButtons = (root: HTMLElement) =>
  Array.from(root.querySelectorAll("button")).filter(
    (b) => b.textContent === "Overview" || b.textContent?.startsWith("Screen"),
  );

describe("panelScale", () => {
  it.each([
    [{ width: 1920, height: 1080 }, { width: 480, height: 272 }, 1080 / 272],
    [{ width: 400, height: 1000 }, { width: 800, height: 480 }, 0.5],
    [{ width: 10, height: 10 }, { width: 1000, height: 1000 }, 0.1],
  ])("%j for %j is %f", (area, screen, scale) => {
    expect(panelScale(area, screen)).toBeCloseTo(scale, 5);
  });
});

describe("PanelApp", () => {
  it("shows a navigation bar only with several screens and switches on a press", () => {
    expect(navButtons(mount(app([])))).toHaveLength(0);
    running?.stop();
    const root = mount(app([], 3));
    const nav = navButtons(root);
    expect(nav.map((b) => b.textContent)).toEqual(["Overview", "Screen 2", "Screen 3"]);
    expect(nav[0]?.style.background).toMatch(/rgb\(63, 191, 181\)|#3fbfb5/i);
    nav[2]?.click();
    expect(root.textContent).toContain("On screen 3");
    expect(navButtons(root)[2]?.style.background).toMatch(/rgb\(63, 191, 181\)|#3fbfb5/i);
  });

  it("switches screens on a goToScreen action", () => {
    const go: HmiWidget = {
      id: "go",
      kind: "button",
      rect,
      text: "Next",
      onPress: [{ kind: "goToScreen", slug: "screen-2" }],
      onRelease: [],
    };
    const root = mount(app([go], 2));
    const button = Array.from(root.querySelectorAll("button")).find((b) => b.textContent?.includes("Next"));
    button?.dispatchEvent(new Event("pointerdown"));
    expect(root.textContent).toContain("On screen 2");
  });

  it("runs controls with the document's role, operate when it has none", () => {
    const start = {
      id: "start",
      kind: "button",
      rect,
      text: "Start",
      ...writesActions("button", { name: "Start_PB" }),
    };
    const guarded = { ...start, id: "guarded", text: "Reset", requiresRole: "supervise" as const };
    const { role: _role, ...noRole } = app([start, guarded]);
    const root = mount(noRole as HmiApplication);
    const [open, locked] = ["Start", "Reset"].map((t) =>
      Array.from(root.querySelectorAll("button")).find((b) => b.textContent?.includes(t)),
    );
    expect(open?.hasAttribute("disabled")).toBe(false);
    expect(locked?.hasAttribute("disabled")).toBe(true);
  });

  it("says so when the application has no screens", () => {
    const root = mount({ ...newApplication(), screens: [] });
    expect(root.textContent).toBe("This application has no screens.");
  });
});

describe("bootPanel", () => {
  const win = (boot: unknown) => {
    document.body.innerHTML = '<div id="root"></div>';
    return Object.assign(Object.create(window), { document, __KIRV_PANEL__: boot }) as Window;
  };

  it.each([[undefined], [null], [{ name: "X" }], [{ doc: null, name: "X" }], ["text"]])(
    "shows the no-application message for %j",
    (boot) => {
      bootPanel(win(boot));
      expect(document.getElementById("root")?.textContent).toBe(NO_APPLICATION);
    },
  );

  it("runs the application and takes its name as the title", () => {
    document.title = "";
    bootPanel(
      win({ doc: app([{ id: "t", kind: "text", rect, text: "<b>Hello</b>" }]), program: null, name: "Tank 1" }),
    );
    expect(document.title).toBe("Tank 1");
    expect(document.getElementById("root")?.textContent).toContain("<b>Hello</b>");
    expect(document.querySelector("b")).toBeNull();
  });

  it("does nothing without a root", () => {
    document.body.innerHTML = "";
    expect(() => bootPanel(Object.assign(Object.create(window), { document }) as Window)).not.toThrow();
    expect(document.body.innerHTML).toBe("");
  });
});
