// The ladder page over a fake back end whose ladder store is a map keyed by owner,
// and the steps its tests share.
import { act, fireEvent, screen, within } from "@testing-library/react";
import { vi } from "vitest";
import type { Handler } from "./fakeBridge";
import { renderApp, summary } from "./renderApp";

/** Opens /ladder with stored programs by owner ("scratch" or a project id); more commands may be given. */
export function openLadder(docs: Record<string, unknown> = {}, handlers: Record<string, Handler> = {}) {
  const store = new Map(Object.entries(docs));
  const view = renderApp("/ladder", {
    list_projects: () => [summary({ id: "p-1", name: "Packaging Line" })],
    ladder_load: ({ projectId }) => {
      const doc = store.get(String(projectId ?? "scratch"));
      if (doc === undefined) return null;
      const name = (doc as { name?: string }).name ?? "Untitled";
      return { id: "rec-1", projectId, name, doc: JSON.stringify(doc), updatedAt: "2026-01-01T08:00:00+00:00" };
    },
    ladder_save: (args) => {
      store.set(String(args.projectId ?? "scratch"), JSON.parse(String(args.doc)));
      return null;
    },
    ...handlers,
  });
  return { ...view, saved: (owner = "scratch") => store.get(owner) };
}

/** Moves the fake clock on, letting the page answer what came due. */
export async function advance(ms: number) {
  await act(async () => {
    await vi.advanceTimersByTimeAsync(ms);
  });
}

/** Shows the tag table under the project tree. */
export async function showTagTable() {
  const tree = await screen.findByRole("region", { name: "Project" });
  if (!screen.queryByRole("table", { name: "Tags" }))
    fireEvent.click(within(tree).getByRole("button", { name: /^Tag table/ }));
  return screen.findByRole("table", { name: "Tags" });
}

/** A key pressed where no field has the focus. */
export const press = (key: string, extra: Partial<KeyboardEventInit> = {}) =>
  fireEvent.keyDown(document.body, { key, ...extra });
