// Damaged stored programs through every page that opens them: the page stays up
// and says what was repaired or why the program was refused.
import { describe, expect, it } from "vitest";
import { screen } from "@testing-library/react";
import { renderApp, summary } from "../../test/renderApp";

const sound = {
  id: "r1",
  branches: [[{ id: "e1", type: "XIC", tag: "Start" }]],
  outputs: [{ id: "o1", type: "OTE", tag: "Motor" }],
};
const tags = [
  { name: "Start", type: "BOOL", value: 0, isInput: true },
  { name: "Motor", type: "BOOL", value: 0, isOutput: true },
];
const doc = (over: Record<string, unknown>) => JSON.stringify({ name: "Mixer", tags, rungs: [sound], ...over });

function deepText(depth: number): string {
  let text = '{"kind":"el","id":"leaf","type":"XIC","tag":"Start"}';
  for (let i = 0; i < depth; i++)
    text = `{"kind":"${i % 2 ? "series" : "parallel"}","id":"n${i}","children":[${text}]}`;
  return text;
}

const damaged: { name: string; text: string; says: RegExp }[] = [
  { name: "rungs: [null]", text: doc({ rungs: [null, sound] }), says: /Left out 1 network that was not readable/ },
  { name: "tags: [null]", text: doc({ tags: [null, ...tags] }), says: /Left out 1 tag without a name/ },
  {
    name: "a null element",
    text: doc({ rungs: [{ ...sound, outputs: [null, ...sound.outputs] }] }),
    says: /Left out 1 instruction without a type/,
  },
  {
    name: "an unknown logic kind",
    text: doc({ rungs: [{ ...sound, logic: { kind: "xor", id: "x", children: [] } }] }),
    says: /Left out 1 part of network logic of an unknown kind/,
  },
  { name: "routines: [null]", text: doc({ routines: [null] }), says: /Left out 1 routine that was not readable/ },
  {
    name: "a tree thousands deep",
    text: doc({ rungs: ["@@deep@@", sound] }).replace(
      '"@@deep@@"',
      `{"id":"r0","branches":[],"outputs":[],"logic":${deepText(3000)}}`,
    ),
    says: /Left out 1 network whose logic was nested more than 64 deep/,
  },
  {
    name: "tags of the wrong type",
    text: doc({ tags: "Start" }),
    says: /Reset 1 field that held the wrong kind of value \("tags"\)/,
  },
];

const load = (text: string) => () => ({
  id: "rec-1",
  projectId: null,
  name: "Mixer",
  doc: text,
  updatedAt: "2026-01-01T08:00:00+00:00",
});
const list = (text: string) => () => [
  { id: "rec-1", projectId: "p-1", name: "Mixer", doc: text, updatedAt: "2026-01-01T08:00:00+00:00" },
];

describe("a damaged stored program", () => {
  it.each(damaged)("the ladder editor opens $name repaired and says so", async ({ text, says }) => {
    renderApp("/ladder", { list_projects: () => [], ladder_load: load(text), ladder_save: () => null });
    // Said under the toolbar and in Messages.
    const [note] = await screen.findAllByText(says);
    expect(note?.textContent).toMatch(/^This program was damaged and has been repaired\./);
    // The editor is up: its toolbar and the surviving network are there.
    expect(screen.getByRole("textbox", { name: "Project name" })).toBeTruthy();
    expect(screen.getAllByText("Start").length).toBeGreaterThan(0);
  });

  it.each(damaged)("the monitor and the converter show $name repaired and say so", async ({ text, says }) => {
    for (const route of ["/monitor", "/convert"]) {
      const view = renderApp(route, { ladder_list: list(text), list_projects: () => [summary()] });
      expect(await screen.findByRole("option", { name: "Packaging Line, Mixer" })).toBeTruthy();
      expect(screen.getByText(says).textContent).toMatch(/^"Mixer" was damaged and is shown repaired\./);
      view.unmount();
    }
  });

  it.each(["[1, 2]", "{not json", "null"])(
    "the ladder editor refuses %s with its reason and starts a new program",
    async (text) => {
      renderApp("/ladder", { list_projects: () => [], ladder_load: load(text), ladder_save: () => null });
      const [note] = await screen.findAllByText(
        /^The stored program is not a ladder program, so it could not be opened\./,
      );
      expect(note?.textContent).toMatch(/A new program was started in its place\.$/);
      expect(screen.getByRole("textbox", { name: "Project name" })).toBeTruthy();
    },
  );
});
