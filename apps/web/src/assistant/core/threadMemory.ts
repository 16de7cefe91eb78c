// The thread as it is kept in the memory store: the last turns, none of them undoable,
// so that a reopened tool never offers to take back an old change.
import type { AssistantTurn } from "./assistantTypes";

export const threadKey = (memoryKey: string) => `kirv.ai.thread.${memoryKey}`;

/** The stored turns that have a text id and a text; anything unreadable is an empty thread. */
export function readThread(text: string | null): AssistantTurn[] {
  if (text === null) return [];
  let stored: unknown;
  try {
    stored = JSON.parse(text);
  } catch {
    return [];
  }
  if (!Array.isArray(stored)) return [];
  return stored.filter(
    (turn): turn is AssistantTurn =>
      typeof turn === "object" && turn !== null && typeof turn.id === "string" && typeof turn.text === "string",
  );
}

/** The JSON text of the thread's last `keep` turns, each with `undoable` false. */
export function writeThread(turns: readonly AssistantTurn[], keep: number): string {
  return JSON.stringify(turns.slice(-keep).map((turn) => ({ ...turn, undoable: false })));
}
