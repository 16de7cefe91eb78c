// The run of one program in the monitor: reset, run on a timer with real elapsed time,
// single steps and forced inputs. Leaving the page drops it all; the view mounts one
// run per program, so another program starts fresh.
import { useCallback, useEffect, useRef, useState } from "react";
import {
  type LadderProgram,
  type MonitorRun,
  flushReleases,
  forceRun,
  pressMs,
  pushbutton,
  releaseRun,
  resetRun,
  scanRun,
  toggleWatched,
} from "@kirv/ladder";

export function useMonitorRun(program: LadderProgram) {
  const [run, setRun] = useState<MonitorRun>(() => resetRun(program));
  const [running, setRunningState] = useState(false);
  const [scanMs, setScanMs] = useState(100);
  const springs = useRef(new Set<ReturnType<typeof setTimeout>>());
  const runningNow = useRef(false);

  // A stopped run lets go of the buttons still waiting for a scan.
  const setRunning = useCallback((next: boolean) => {
    runningNow.current = next;
    setRunningState(next);
    if (!next) setRun((r) => flushReleases(r, performance.now()));
  }, []);

  // A pushbutton pressed before the reset is not released into the fresh run.
  const reset = useCallback(() => {
    springs.current.forEach(clearTimeout);
    springs.current.clear();
    runningNow.current = false;
    setRunningState(false);
    setRun(resetRun(program));
  }, [program]);

  useEffect(() => {
    if (!running) return;
    let last = performance.now();
    const timer = setInterval(() => {
      const now = performance.now();
      const elapsed = now - last;
      last = now;
      setRun((r) => scanRun(r, program, elapsed, now));
    }, scanMs);
    return () => clearInterval(timer);
  }, [running, scanMs, program]);

  useEffect(() => {
    const timers = springs.current;
    return () => timers.forEach(clearTimeout);
  }, []);

  const step = useCallback(() => setRun((r) => scanRun(r, program, scanMs, performance.now())), [program, scanMs]);

  const force = useCallback(
    (name: string) => {
      const tag = run.tags.find((t) => t.name === name);
      if (!tag) return;
      const button = pushbutton(tag);
      if (!button) {
        setRun((r) => forceRun(r, name, tag.value !== 0 ? 0 : 1, performance.now()));
        return;
      }
      setRun((r) => forceRun(r, name, button.pressed, performance.now()));
      const timer = setTimeout(() => {
        springs.current.delete(timer);
        // While running, a press is seen by at least one scan however late the scans come.
        const release = runningNow.current ? releaseRun : forceRun;
        setRun((r) => release(r, name, button.rest, performance.now()));
      }, pressMs(scanMs));
      springs.current.add(timer);
    },
    [run.tags, scanMs],
  );

  const watch = useCallback((name: string) => setRun((r) => toggleWatched(r, name)), []);

  return { run, running, setRunning, scanMs, setScanMs, reset, step, force, watch };
}

export type MonitorRunState = ReturnType<typeof useMonitorRun>;
