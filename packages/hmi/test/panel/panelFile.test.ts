import { describe, expect, it } from "vitest";
import { workedExamples } from "@kirv/ladder";
import { buildPanelHtml, escapeBootJson, escapeHtmlAttr, newApplication, panelFileName } from "../../src/index";

const program = workedExamples[0]?.program ?? null;
const at = new Date("2026-03-04T05:06:07.089Z");
const HOSTILE = "</script><img src=x onerror=alert(1)><!-- \u2028\u2029";

describe("panelFileName", () => {
  it.each([
    [" Line 3 / Filler: Main! ", "Line-3-Filler-Main.html"],
    ["!!! ??? ///", "panel.html"],
    ["", "panel.html"],
    ["a..b", "a.b.html"],
    ["..hidden..", "hidden.html"],
    ["-a--b-", "a-b.html"],
    ["Pump_1.v2", "Pump_1.v2.html"],
    ["../../etc/passwd", "etc-passwd.html"],
  ])("%j gives %s", (name, file) => {
    expect(panelFileName(name)).toBe(file);
  });
});

describe("escapeHtmlAttr", () => {
  it("writes & first, then < > and the double quote", () => {
    expect(escapeHtmlAttr(`a&b <c> "d" &amp;`)).toBe("a&amp;b &lt;c&gt; &quot;d&quot; &amp;amp;");
  });
});

describe("escapeBootJson", () => {
  it("leaves no character that can end the script and reads back to the same record", () => {
    const doc = newApplication(HOSTILE);
    const text = escapeBootJson({ doc, program, name: HOSTILE });
    for (const bad of ["<", ">", "\u2028", "\u2029"]) expect(text).not.toContain(bad);
    expect(text).toContain("\\u003c/script\\u003e");
    expect(text).toContain("\\u2028\\u2029");
    expect(JSON.parse(text)).toEqual({ doc, program, name: HOSTILE });
    expect(Object.keys(JSON.parse(text))).toEqual(["doc", "program", "name"]);
  });
});

describe("buildPanelHtml", () => {
  const build = (name: string) =>
    buildPanelHtml({ doc: newApplication(name), program, name, runtime: "bootPanel(window);", exportedAt: at });

  it("writes the fixed 36 lines, ending with a line feed", () => {
    const html = build("Tank & Pumps");
    expect(html.endsWith("</html>\n")).toBe(true);
    const lines = html.slice(0, -1).split("\n");
    expect(lines).toHaveLength(36);
    expect(lines[0]).toBe("<!doctype html>");
    expect(lines[5]).toBe("<title>Tank &amp; Pumps</title>");
    expect(lines[7]).toBe('<meta name="kirv-exported" content="2026-03-04T05:06:07.089Z">');
    expect(lines[8]).toBe("<!--");
    expect(lines[21]).toBe("-->");
    expect(lines[32]?.startsWith("<script>window.__KIRV_PANEL__={")).toBe(true);
    expect(lines[32]?.endsWith("};</script>")).toBe(true);
    expect(lines[33]).toBe("<script>bootPanel(window);</script>");
  });

  it("titles an unnamed application KIRV panel", () => {
    expect(build("")).toContain("<title>KIRV panel</title>");
  });

  it("a hostile name stays inside the title and the boot record", () => {
    const html = build(HOSTILE);
    // Only the panel's own script elements close; the name adds no element.
    expect(html.match(/<\/script>/g)).toHaveLength(2);
    expect(html.match(/<img/g)).toBeNull();
    expect(html.match(/<!--/g)).toHaveLength(1);
    expect(html).toContain("<title>&lt;/script&gt;&lt;img src=x onerror=alert(1)&gt;&lt;!-- \u2028\u2029</title>");
  });
});
