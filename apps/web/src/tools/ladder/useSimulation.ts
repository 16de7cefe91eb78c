// The simulated controller of one editor: what it holds, whether it runs, and the
// scan loop over the held program. The run state never enters the history.

import { useCallback, useEffect, useRef, useState } from "react";
import {
  type IdFlags,
  type LadderProgram,
  type LadderTag,
  type LogLine,
  defaultScanMs,
  resetTags,
  tagDigest,
} from "@kirv/ladder";
import { onlineTags, resetLiveTags } from "./core/controller";
import { type HeldInputs, holdInput, noHeldInputs, runTick, scanStep, toggleInput } from "./core/runLoop";

export interface RunState {
  controllerProgram: LadderProgram | null;
  running: boolean;
  liveTags: readonly LadderTag[];
  elementPower: IdFlags;
  rungPower: IdFlags;
  runtimeErrors: readonly string[];
  scanCount: number;
}

const empty: IdFlags = new Map();

export function useSimulation(
  program: LadderProgram | null,
  latest: () => LadderProgram | null,
  onLog: (line: LogLine) => void,
) {
  const [state, setState] = useState<RunState>(() => ({
    controllerProgram: null,
    running: false,
    liveTags: program ? resetLiveTags(program) : [],
    elementPower: empty,
    rungPower: empty,
    runtimeErrors: [],
    scanCount: 0,
  }));
  const edges = useRef<IdFlags>(empty);
  const held = useRef<HeldInputs>(noHeldInputs);
  const stateRef = useRef(state);
  useEffect(() => {
    stateRef.current = state;
  });

  // Stopping hands the live tags back to the tag definitions.
  const stop = useCallback(() => {
    const current = latest();
    setState((s) =>
      s.running ? { ...s, running: false, liveTags: current ? resetTags(current.tags) : s.liveTags } : s,
    );
  }, [latest]);

  const reset = useCallback(() => {
    const current = latest();
    edges.current = empty;
    held.current = noHeldInputs;
    setState((s) => ({
      ...s,
      running: false,
      liveTags: current ? resetLiveTags(current) : [],
      elementPower: empty,
      rungPower: empty,
      runtimeErrors: [],
      scanCount: 0,
    }));
  }, [latest]);

  /** Download: the controller holds a snapshot of the program. */
  const load = useCallback((held: LadderProgram) => setState((s) => ({ ...s, controllerProgram: held })), []);

  /** Starts the run; an empty controller takes the program on screen first. */
  const start = useCallback(() => {
    const current = latest();
    setState((s) => ({
      ...s,
      controllerProgram: s.controllerProgram ?? current,
      liveTags: onlineTags(s.liveTags),
      running: true,
    }));
  }, [latest]);

  // Live tags follow the tag definitions while the controller is stopped.
  const digest = program ? tagDigest(program.tags) : "";
  const [followed, setFollowed] = useState(digest);
  if (followed !== digest && !state.running) {
    setFollowed(digest);
    if (program) setState((s) => ({ ...s, liveTags: resetTags(program.tags) }));
  }

  // Input operations on the live tags; the program's own tags do not change.
  const setLive = useCallback((change: (tags: readonly LadderTag[]) => readonly LadderTag[]) => {
    const liveTags = change(stateRef.current.liveTags);
    stateRef.current = { ...stateRef.current, liveTags };
    setState((s) => ({ ...s, liveTags }));
  }, []);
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
      const tick = runTick(loaded, stateRef.current.liveTags, edges.current, held.current, scanStep(now, last));
      const result = tick.result;
      last = now;
      edges.current = result.edges;
      held.current = tick.held;
      stateRef.current = { ...stateRef.current, liveTags: tick.tags };
      for (const text of result.errors) onLog({ level: "error", source: "runtime", text });
      setState((s) => ({
        ...s,
        liveTags: tick.tags,
        elementPower: result.elementPower,
        rungPower: result.rungPower,
        runtimeErrors: result.errors,
        scanCount: s.scanCount + 1,
      }));
    }, scanMs);
    return () => clearInterval(id);
  }, [state.running, loaded, onLog]);

  return { state, stop, reset, load, start, hold, toggle, setValue };
}
