// The injected page scripts, run in a DOM as the web view runs them.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { beforeEach, describe, expect, it } from "vitest";

const source = readFileSync(join(import.meta.dirname, "page-services.js"), "utf8");

let calls: Array<[string, Record<string, unknown>]>;
let answer: unknown;
let lastPrevented = false;

beforeEach(() => {
  calls = [];
  answer = null;
  document.body.innerHTML = "";
  (window as unknown as { __KIRV__: unknown }).__KIRV__ = {
    invoke: (cmd: string, args: Record<string, unknown>) => {
      calls.push([cmd, args]);
      return answer instanceof Error ? Promise.reject(answer.message) : Promise.resolve(answer);
    },
    listen: () => () => {},
  };
});

// The script installs a window listener each time it runs; run it once. The
// listener added after it sees whether the script cancelled the click, then
// stops jsdom from navigating.
let installed = false;
function install() {
  if (installed) return;
  new Function(source)();
  window.addEventListener("click", (e) => {
    lastPrevented = e.defaultPrevented;
    e.preventDefault();
  });
  installed = true;
}

type Click = {
  href?: string;
  target?: string;
  button?: number;
  ctrl?: boolean;
  shift?: boolean;
  alt?: boolean;
  meta?: boolean;
  cancelled?: boolean;
};

function click(c: Click): boolean {
  install();
  const a = document.createElement("a");
  if (c.href !== undefined) a.setAttribute("href", c.href);
  if (c.target) a.target = c.target;
  const inner = document.createElement("span");
  a.appendChild(inner);
  document.body.appendChild(a);
  if (c.cancelled) a.addEventListener("click", (e) => e.preventDefault());
  const event = new MouseEvent("click", {
    bubbles: true,
    cancelable: true,
    composed: true,
    button: c.button ?? 0,
    ctrlKey: !!c.ctrl,
    shiftKey: !!c.shift,
    altKey: !!c.alt,
    metaKey: !!c.meta,
  });
  inner.dispatchEvent(event);
  return lastPrevented;
}

describe("link opening", () => {
  const cases: Array<[string, Click, string | null]> = [
    ["_blank https opens outside", { href: "https://example.com/a", target: "_blank" }, "https://example.com/a"],
    ["_blank http opens outside", { href: "http://example.com/", target: "_blank" }, "http://example.com/"],
    ["ctrl-click on a plain mailto opens the mail program", { href: "mailto:a@b.c", ctrl: true }, "mailto:a@b.c"],
    ["shift-click on a tel link opens outside", { href: "tel:+4912345", shift: true }, "tel:+4912345"],
    ["plain click on a plain link stays inside", { href: "https://example.com/" }, null],
    ["alt held stays inside", { href: "https://example.com/", target: "_blank", alt: true }, null],
    ["meta held stays inside", { href: "https://example.com/", target: "_blank", meta: true }, null],
    ["ftp scheme stays inside", { href: "ftp://example.com/f", target: "_blank" }, null],
    ["javascript scheme stays inside", { href: "javascript:void(0)", target: "_blank" }, null],
    ["non-primary button is ignored", { href: "https://example.com/", target: "_blank", button: 1 }, null],
    [
      "an already cancelled click is ignored",
      { href: "https://example.com/", target: "_blank", cancelled: true },
      null,
    ],
    ["an anchor without href is ignored", { target: "_blank" }, null],
    ["an empty href is ignored", { href: "", target: "_blank" }, null],
  ];

  it.each(cases)("%s", (_name, c, opened) => {
    const prevented = click(c);
    const opens = calls.filter(([cmd]) => cmd === "shell:opener.open_url").map(([, args]) => args.url);
    if (opened === null) {
      expect(opens).toEqual([]);
      if (!c.cancelled) expect(prevented).toBe(false);
    } else {
      expect(opens).toEqual([opened]);
      expect(prevented).toBe(true);
    }
  });
});

describe("alert and confirm", () => {
  it("alert hands the text to the native message box and returns at once", () => {
    install();
    expect(window.alert(42 as unknown as string)).toBeUndefined();
    expect(calls).toEqual([["shell:dialog.message", { message: "42" }]]);
  });

  it.each([
    [true, true],
    [false, false],
    ["yes", false],
    [new Error("Command shell:dialog.confirm not allowed by ACL"), false],
  ])("confirm answered %s resolves %s", async (reply, expected) => {
    install();
    answer = reply;
    const result = window.confirm("Delete it?") as unknown as Promise<boolean>;
    expect(result).toBeInstanceOf(Promise);
    await expect(result).resolves.toBe(expected);
    expect(calls).toEqual([["shell:dialog.confirm", { message: "Delete it?" }]]);
  });
});
