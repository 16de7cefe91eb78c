// The state of one tool's assistant: its thread, the running run with its steps and
// questions, the model choice (shared by every tool) and the thread's memory.
import { useCallback, useEffect, useRef, useState } from "react";
import type { AssistantTurn, Question, RunResult, Step } from "./core/assistantTypes";
import { StepTracker } from "./core/stepTracker";
import { readThread, threadKey, writeThread } from "./core/threadMemory";
import { StoppedError } from "./askModel";
import type { AssistantModelList } from "./listAssistantModels";
import { memoryStore, type MemoryStore } from "./memoryStore";

export interface RunContext {
  step: StepTracker;
  /** Shows a question and resolves with the engineer's answer; fails when the run is stopped. */
  ask: (question: { text: string; options?: string[] }) => Promise<string>;
  /** The chosen model's id, or null for Auto. */
  model: string | null;
  signal: AbortSignal;
}

export type RunFn = (text: string, context: RunContext) => Promise<RunResult>;

export interface ModelPickerState {
  source: string;
  autoNote: string;
  options: Array<{ id: string; label: string }>;
  value: string | null;
  onChange: (id: string | null) => void;
  loading: boolean;
}

export interface UseAssistantOptions {
  run: RunFn;
  modelsUrl?: (() => Promise<AssistantModelList>) | null;
  storageKey?: string;
  memoryKey?: string | null;
  memoryTurns?: number;
  store?: MemoryStore;
}

export const MODEL_KEY = "kirv.assistant.model.v1";
const FALLBACK_ERROR = "That did not work. Try again.";

function useModelChoice(store: MemoryStore, storageKey: string, modelsUrl: UseAssistantOptions["modelsUrl"]) {
  const [value, setValue] = useState<string | null>(null);
  const [list, setList] = useState<{
    loading: boolean;
    source: string;
    autoNote: string;
    options: ModelPickerState["options"];
  }>({
    loading: Boolean(modelsUrl),
    source: "Checking what is available",
    autoNote: "Picks a model for you.",
    options: [],
  });
  useEffect(() => {
    let current = true;
    store.get(storageKey).then((stored) => current && setValue(stored || null));
    modelsUrl?.().then(
      (models) =>
        current &&
        setList({
          loading: false,
          source: models.source === "none" ? "No provider connected" : `Models from your ${models.source}`,
          autoNote: models.autoNote,
          options: models.models,
        }),
      () => current && setList((was) => ({ ...was, loading: false, source: "Could not read the model list" })),
    );
    return () => {
      current = false;
    };
    // The list is read once per tool.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [store, storageKey]);
  const onChange = useCallback(
    (id: string | null) => {
      setValue(id);
      void (id === null ? store.remove(storageKey) : store.set(storageKey, id));
    },
    [store, storageKey],
  );
  return { ...list, value, onChange };
}

/** Reads the thread for the memory key, and stores every change once the stored thread has been read. */
function useThreadMemory(store: MemoryStore, memoryKey: string | null, keep: number) {
  const [thread, setThread] = useState<{ key: string | null; turns: AssistantTurn[]; loaded: boolean }>({
    key: memoryKey,
    turns: [],
    loaded: memoryKey === null,
  });
  const fromStore = useRef<AssistantTurn[] | null>(null);

  useEffect(() => {
    if (memoryKey === null) return;
    let current = true;
    store.get(threadKey(memoryKey)).then((text) => {
      if (!current) return;
      const stored = readThread(text);
      // Turns added while the stored thread was being read come after it, and are stored.
      setThread((was) => {
        const added = was.key === memoryKey ? was.turns : [];
        const turns = added.length ? [...stored, ...added] : stored;
        if (!added.length) fromStore.current = turns;
        return { key: memoryKey, turns, loaded: true };
      });
    });
    return () => {
      current = false;
    };
  }, [store, memoryKey]);

  const current = thread.key === memoryKey ? thread : { key: memoryKey, turns: [], loaded: memoryKey === null };
  useEffect(() => {
    if (memoryKey === null || !current.loaded || current.turns === fromStore.current) return;
    void store.set(threadKey(memoryKey), writeThread(current.turns, keep));
  }, [store, memoryKey, keep, current.loaded, current.turns]);

  const update = useCallback(
    (change: (turns: AssistantTurn[]) => AssistantTurn[]) =>
      setThread((was) => {
        const base = was.key === memoryKey ? was : { key: memoryKey, turns: [], loaded: memoryKey === null };
        return { ...base, turns: change(base.turns) };
      }),
    [memoryKey],
  );
  const clear = useCallback(() => {
    const empty: AssistantTurn[] = [];
    fromStore.current = empty;
    setThread({ key: memoryKey, turns: empty, loaded: true });
    if (memoryKey !== null) void store.remove(threadKey(memoryKey));
  }, [store, memoryKey]);

  return [current.turns, update, clear] as const;
}

export function useAssistant({
  run,
  modelsUrl = null,
  storageKey = MODEL_KEY,
  memoryKey = null,
  memoryTurns = 40,
  store = memoryStore,
}: UseAssistantOptions) {
  const [turns, updateTurns, clearTurns] = useThreadMemory(store, memoryKey, memoryTurns);
  const [busy, setBusy] = useState(false);
  const [steps, setSteps] = useState<Step[]>([]);
  const [error, setError] = useState<string | null>(null);
  const [question, setQuestion] = useState<Question | null>(null);
  const models = useModelChoice(store, storageKey, modelsUrl);
  const running = useRef<AbortController | null>(null);
  const answering = useRef<((text: string) => void) | null>(null);

  const append = useCallback(
    (prefix: string, turn: Omit<AssistantTurn, "id">) =>
      updateTurns((thread) => [...thread, { id: `${prefix}${thread.length}`, ...turn }]),
    [updateTurns],
  );

  const send = useCallback(
    async (text: string) => {
      if (running.current) return;
      const controller = new AbortController();
      running.current = controller;
      setError(null);
      setSteps([]);
      setBusy(true);
      append("u", { role: "you", text });
      const tracker = new StepTracker(setSteps);
      const ask: RunContext["ask"] = ({ text: asked, options }) =>
        new Promise<string>((resolve, reject) => {
          if (controller.signal.aborted) return reject(new StoppedError());
          tracker.done();
          controller.signal.addEventListener("abort", () => reject(new StoppedError()), { once: true });
          answering.current = resolve;
          setQuestion({ id: `q${Date.now()}`, text: asked, ...(options ? { options } : {}) });
        });
      try {
        const result = await run(text, { step: tracker, ask, model: models.value, signal: controller.signal });
        tracker.done();
        append("r", {
          role: "kirv",
          text: result.text,
          steps: tracker.value,
          ...(result.problems ? { problems: result.problems } : {}),
          ...(result.undoable ? { undoable: true } : {}),
        });
      } catch (reason) {
        if (controller.signal.aborted) {
          tracker.fail("Stopped.");
          append("r", { role: "kirv", text: "Stopped.", steps: tracker.value });
        } else {
          const message = reason instanceof Error ? reason.message : typeof reason === "string" ? reason : "";
          tracker.fail(message || undefined);
          setError(message || FALLBACK_ERROR);
        }
      } finally {
        running.current = null;
        answering.current = null;
        setBusy(false);
        setSteps([]);
        setQuestion(null);
      }
    },
    [append, run, models.value],
  );

  const answer = useCallback(
    (text: string) => {
      const resolve = answering.current;
      if (!resolve) return;
      answering.current = null;
      append("a", { role: "you", text });
      setQuestion(null);
      resolve(text);
    },
    [append],
  );

  const stop = useCallback(() => running.current?.abort(), []);

  const reset = useCallback(() => {
    clearTurns();
    setError(null);
    setSteps([]);
    setQuestion(null);
  }, [clearTurns]);

  const record = useCallback(
    (asked: string, result: RunResult, recordedSteps: Step[] = []) =>
      updateTurns((thread) => [
        ...thread,
        { id: `u${thread.length}`, role: "you", text: asked },
        {
          id: `r${thread.length + 1}`,
          role: "kirv",
          text: result.text,
          steps: recordedSteps,
          ...(result.problems ? { problems: result.problems } : {}),
          ...(result.undoable ? { undoable: true } : {}),
        },
      ]),
    [updateTurns],
  );

  const markUndone = useCallback(
    () =>
      updateTurns((thread) => {
        const at = thread.map((turn) => Boolean(turn.undoable)).lastIndexOf(true);
        if (at < 0) return thread;
        return thread.map((turn, i) => (i === at ? { ...turn, undoable: false, text: `${turn.text} (undone)` } : turn));
      }),
    [updateTurns],
  );

  return { turns, busy, steps, error, models, question, send, record, answer, stop, reset, markUndone, setError };
}

export type AssistantState = ReturnType<typeof useAssistant>;
