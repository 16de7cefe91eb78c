// The simulated controller of one editor: what it holds, whether it runs, and the
// scan loop over the held program. The run state never enters the history.

import { useCallback, useEffect, useRef, useState } from "react";
import {
  type IdFlags,
  type LadderProgram,
  type LadderTag,
  defaultScanMs,
  resetTags,
  runScan,
  tagDigest,
} from "@kirv/ladder";
import { onlineTags, resetLiveTags } from "./core/controller";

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

export function useSimulation(program: LadderProgram | null, latest: () => LadderProgram | null) {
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

  const held = state.controllerProgram;
  useEffect(() => {
    if (!state.running || !held) return;
    let last = performance.now();
    const scanMs = held.scanMs ?? defaultScanMs;
    const id = setInterval(() => {
      const now = performance.now();
      const result = runScan(held, stateRef.current.liveTags, edges.current, now - last);
      last = now;
      edges.current = result.edges;
      setState((s) => ({
        ...s,
        liveTags: result.tags,
        elementPower: result.elementPower,
        rungPower: result.rungPower,
        runtimeErrors: result.errors,
        scanCount: s.scanCount + 1,
      }));
    }, scanMs);
    return () => clearInterval(id);
  }, [state.running, held]);

  return { state, stop, reset, load, start };
}
