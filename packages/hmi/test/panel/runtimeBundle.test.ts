// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { workedExamples } from "@kirv/ladder";
import { bundlePanelRuntime } from "../../scripts/build-panel-runtime.mjs";
import { newApplication, runtimeFault, writesActions, type HmiApplication } from "../../src/index";

describe("runtimeFault", () => {
  it.each([
    ['var a="</SCRIPT>"', "</SCRIPT"],
    ["x = `<!--`", "<!--"],
    ["import('./x.js')", "import("],
    ["fetch ('/a')", "fetch ("],
    ["new XMLHttpRequest()", "XMLHttpRequest"],
    ["new WebSocket(u)", "WebSocket"],
    ["new EventSource(u)", "EventSource"],
    ["navigator.sendBeacon(u)", "sendBeacon"],
  ])("finds %s", (code, text) => {
    expect(runtimeFault(code)?.text).toBe(text);
  });

  it("passes ordinary code", () => {
    expect(runtimeFault("var a = b < c && d > e; // comment -->")).toBeNull();
  });
});

describe("the built runtime", () => {
  it("is one classic script that boots a panel from its record", { timeout: 120_000 }, async () => {
    const code = await bundlePanelRuntime();
    expect(runtimeFault(code)).toBeNull();
    expect(code).not.toMatch(/^\s*(import|export)\s/m);

    const base = newApplication("Line 4");
    const start = { id: "start", kind: "button", rect: { x: 0, y: 0, w: 96, h: 36 }, text: "Start" };
    const doc: HmiApplication = {
      ...base,
      screens: [
        {
          ...(base.screens[0] as HmiApplication["screens"][number]),
          widgets: [{ ...start, ...writesActions("button", { name: "Start_PB" }) }],
        },
      ],
    };
    document.body.innerHTML = '<div id="root"></div>';
    const program = workedExamples.find((e) => e.key === "motor-seal-in")?.program ?? null;
    Object.assign(window, { __KIRV_PANEL__: { doc, program, name: "Line 4" } });
    // The runtime runs as an inlined script does: in the page's global scope.
    new Function(code)();
    expect(document.title).toBe("Line 4");
    expect(Array.from(document.querySelectorAll("#root button")).some((b) => b.textContent?.includes("Start"))).toBe(
      true,
    );
  });
});
