import { afterEach, describe, expect, it, vi } from "vitest";
import { newApplication, type HmiApplication } from "@kirv/hmi";
import { exportPanel, importApplicationFile, RUNTIME_NOT_LOADED, type PanelTarget } from "./hmiFiles";

const HOSTILE = "Line 4 </script><img src=x onerror=alert(1)>";
const runtime = async () => "/* runtime */";
const input = { doc: newApplication(HOSTILE), program: null, name: HOSTILE };
const target = (save: PanelTarget["save"]): PanelTarget => ({ label: "Save to project", save: vi.fn(save) });

afterEach(() => vi.restoreAllMocks());

describe("exportPanel", () => {
  it.each([
    ["the saved path", async () => "/w/P/04 Panels/Line-4.html", "Panel saved to /w/P/04 Panels/Line-4.html"],
    ["no path", async () => "", "Panel saved to Line-4-script-img-src-x-onerror-alert-1.html"],
    [
      "a refusal",
      async () => Promise.reject(new Error("disk full")),
      "The panel was built but could not be saved: disk full",
    ],
    [
      "a refusal as text",
      async () => Promise.reject("no folder"),
      "The panel was built but could not be saved: no folder",
    ],
  ])("files the panel into the project and reports %s", async (_, save, message) => {
    const t = target(save);
    expect(await exportPanel(input, t, runtime)).toBe(message);
    const [html, filename] = vi.mocked(t.save).mock.calls[0] as [string, string];
    expect(filename).toBe("Line-4-script-img-src-x-onerror-alert-1.html");
    // The name cannot close the boot script: only the runtime's own script element ends.
    expect(html.match(/<\/script>/g)).toHaveLength(2);
    expect(html).toContain('"name":"Line 4 \\u003c/script\\u003e\\u003cimg src=x onerror=alert(1)\\u003e"');
  });

  it("exports nothing when the runtime cannot be loaded", async () => {
    const t = target(async () => "x");
    const failing = () => Promise.reject(new Error("404"));
    expect(await exportPanel(input, t, failing)).toBe(RUNTIME_NOT_LOADED);
    expect(t.save).not.toHaveBeenCalled();
  });

  it("downloads the panel when no project folder is open", async () => {
    const created = vi.fn((_: Blob) => "blob:panel");
    vi.stubGlobal("URL", Object.assign(URL, { createObjectURL: created, revokeObjectURL: () => {} }));
    const clicked: string[] = [];
    vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(function (this: HTMLAnchorElement) {
      clicked.push(this.download);
    });
    expect(await exportPanel(input, null, runtime)).toBeNull();
    expect(clicked).toEqual(["Line-4-script-img-src-x-onerror-alert-1.html"]);
    expect(created.mock.calls[0]?.[0].type).toBe("text/html;charset=utf-8");
  });
});

describe("importApplicationFile", () => {
  const picked = (name: string, text: string) => ({ name, text: async () => text });
  const twoScreens = (): HmiApplication => {
    const app = newApplication("X");
    const first = app.screens[0] as HmiApplication["screens"][number];
    const far = { id: "far", kind: "symbol", rect: { x: 0, y: 0, w: 9, h: 9 } };
    return {
      ...app,
      screens: [
        { ...first, widgets: [{ ...far, image: { kind: "raster", src: "https://example.com/x.png" } }] },
        {
          ...first,
          id: "s2",
          slug: "two",
          widgets: [{ ...far, id: "ok", image: { kind: "raster", src: "data:image/png;base64,AA==" } }],
        },
      ],
    };
  };

  it("reads the document, cleans its pictures and says how many screens came in", async () => {
    const file = picked("x.hmi.json", JSON.stringify({ name: "Imported", doc: twoScreens() }));
    const outcome = await importApplicationFile(file, "Current");
    expect(outcome.message).toBe("Imported x.hmi.json: 2 screens. Cmd Z puts it back.");
    if (!outcome.ok) throw new Error("refused");
    expect(outcome.name).toBe("Imported");
    expect(outcome.doc.screens[0]?.widgets[0]).not.toHaveProperty("image");
    expect(outcome.doc.screens[1]?.widgets[0]?.image).toEqual({ kind: "raster", src: "data:image/png;base64,AA==" });
  });

  it.each([
    ["not JSON", "{", "That is not a readable application file."],
    ["no screens", JSON.stringify({ name: "X", doc: { screens: [] } }), "That file has no screens in it."],
  ])("refuses a file with %s", async (_, text, message) => {
    expect(await importApplicationFile(picked("bad.json", text), "Current")).toEqual({
      ok: false,
      error: message,
      message,
    });
  });
});
