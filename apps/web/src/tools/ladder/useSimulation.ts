// The simulated controller of one editor: what it holds, whether it runs, and the
// scan loop over the held program. The run state never enters the history.
// What a scan changes (live tags, power, errors, the scan count) sits in a store of its
// own, so a scan redraws the views that show it and not the editor around them.

import {
  type ReactNode,
  useCallback,
  useEffect,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
  useSyncExternalStore,
} from "react";
import {
  type IdFlags,
  type LadderProgram,
  type LadderTag,
  type LogLine,
  applyPresets,
  defaultScanMs,
  resetTags,
  tagDigest,
} from "@kirv/ladder";
import { onlineTags, resetLiveTags } from "./core/controller";
import { type HeldInputs, holdInput, noHeldInputs, runTick, scanStep, toggleInput } from "./core/runLoop";
import { createListeners } from "./core/listeners";

export interface RunState {
  controllerProgram: LadderProgram | null;
  running: boolean;
}

/** What each scan changes. */
export interface LiveRun {
  liveTags: readonly LadderTag[];
  elementPower: IdFlags;
  rungPower: IdFlags;
  runtimeErrors: readonly string[];
  scanCount: number;
}

export interface LiveStore {
  getSnapshot: () => LiveRun;
  subscribe: (listener: () => void) => () => void;
  set: (change: (live: LiveRun) => LiveRun) => void;
}

export function createLiveStore(initial: LiveRun): LiveStore {
  let live = initial;
  const listeners = createListeners();
  return {
    getSnapshot: () => live,
    subscribe: listeners.subscribe,
    set(change) {
      const next = change(live);
      if (next === live) return;
      live = next;
      listeners.notify();
    },
  };
}

export function useLive(store: LiveStore): LiveRun {
  return useSyncExternalStore(store.subscribe, store.getSnapshot);
}

/** Draws its children from the latest scan; only this part of the page redraws per scan. */
export function Live({ store, children }: { store: LiveStore; children: (live: LiveRun) => ReactNode }) {
  return children(useLive(store));
}

const empty: IdFlags = new Map();

export function useSimulation(
  program: LadderProgram | null,
  latest: () => LadderProgram | null,
  onLog: (line: LogLine) => void,
) {
  const [state, setState] = useState<RunState>({ controllerProgram: null, running: false });
  const [live] = useState(() =>
    createLiveStore({
      liveTags: program ? resetLiveTags(program) : [],
      elementPower: empty,
      rungPower: empty,
      runtimeErrors: [],
      scanCount: 0,
    }),
  );
  const edges = useRef<IdFlags>(empty);
  const held = useRef<HeldInputs>(noHeldInputs);
  const running = useRef(false);
  // The held program as the operations see it at once, before the state redraws.
  const controller = useRef<LadderProgram | null>(null);

  // Stopping hands the live tags back to the tag definitions.
  const stop = useCallback(() => {
    if (!running.current) return;
    running.current = false;
    const current = latest();
    if (current) live.set((l) => ({ ...l, liveTags: resetTags(current.tags) }));
    setState((s) => ({ ...s, running: false }));
  }, [latest, live]);

  const reset = useCallback(() => {
    const current = latest();
    edges.current = empty;
    held.current = noHeldInputs;
    running.current = false;
    setState((s) => ({ ...s, running: false }));
    live.set(() => ({
      liveTags: current ? resetLiveTags(current) : [],
      elementPower: empty,
      rungPower: empty,
      runtimeErrors: [],
      scanCount: 0,
    }));
  }, [latest, live]);

  /** Download: the controller holds a snapshot of the program. */
  const load = useCallback((held: LadderProgram) => {
    controller.current = held;
    setState((s) => ({ ...s, controllerProgram: held }));
  }, []);

  /**
   * Starts the run; an empty controller takes the program on screen first. The run
   * starts from the presets of the program it runs, as a reset does.
   */
  const start = useCallback(() => {
    const runs = controller.current ?? latest();
    if (!runs) return;
    controller.current = runs;
    running.current = true;
    live.set((l) => ({ ...l, liveTags: onlineTags(applyPresets(runs, l.liveTags)) }));
    setState((s) => ({ ...s, controllerProgram: runs, running: true }));
  }, [latest, live]);

  // Live tags follow the tag definitions while the controller is stopped.
  const programTags = program?.tags;
  const digest = useMemo(() => (programTags ? tagDigest(programTags) : ""), [programTags]);
  const followed = useRef(digest);
  useLayoutEffect(() => {
    if (followed.current === digest || state.running) return;
    followed.current = digest;
    if (programTags) live.set((l) => ({ ...l, liveTags: resetTags(programTags) }));
  }, [digest, state.running, programTags, live]);

  // Input operations on the live tags; the program's own tags do not change.
  const setLive = useCallback(
    (change: (tags: readonly LadderTag[]) => readonly LadderTag[]) =>
      live.set((l) => ({ ...l, liveTags: change(l.liveTags) })),
    [live],
  );
  const hold = useCallback(
    (name: string, pressed: boolean) =>
      setLive((tags) => {
        const next = holdInput(tags, held.current, name, pressed);
        held.current = next.held;
        return next.tags;
      }),
    [setLive],
  );
  const toggle = useCallback((name: string) => setLive((tags) => toggleInput(tags, name)), [setLive]);
  const setValue = useCallback(
    (name: string, value: number) => setLive((tags) => tags.map((t) => (t.name === name ? { ...t, value } : t))),
    [setLive],
  );

  const loaded = state.controllerProgram;
  useEffect(() => {
    if (!state.running || !loaded) return;
    let last = performance.now();
    const scanMs = loaded.scanMs || defaultScanMs;
    const id = setInterval(() => {
      const now = performance.now();
      const tick = runTick(loaded, live.getSnapshot().liveTags, edges.current, held.current, scanStep(now, last));
      const result = tick.result;
      last = now;
      edges.current = result.edges;
      held.current = tick.held;
      for (const text of result.errors) onLog({ level: "error", source: "runtime", text });
      live.set((l) => ({
        liveTags: tick.tags,
        elementPower: result.elementPower,
        rungPower: result.rungPower,
        runtimeErrors: result.errors,
        scanCount: l.scanCount + 1,
      }));
    }, scanMs);
    return () => clearInterval(id);
  }, [state.running, loaded, onLog, live]);

  return { state, live, stop, reset, load, start, hold, toggle, setValue };
}
