// The monitor view: pick a stored program, run it on the simulated controller, force
// inputs and watch the rungs, the tags, the trend and the sequence of what happened.
import { useCallback, useMemo, useRef, useState } from "react";
import { type RunnableSource, checkProgram, observedMs, routinesOf, scanTimeChoices, sourceKey } from "@kirv/ladder";
import { ViewModeButton, WorkbenchRoot, useViewMode } from "../../workbench";
import { ReadOnlyRoutineView } from "../ladder/ReadOnlyRoutineView";
import type { WeightedArea } from "../../assistant";
import { MonitorAssistant } from "./MonitorAssistant";
import { MonitorPanels } from "./MonitorPanels";
import { NothingYet, RepairedBanner, SourceSelect, UnreadableBanner } from "./StoredSources";
import { useMonitorRun } from "./useMonitorRun";
import { errorBanner, warningBanner } from "../../ui/bannerClasses";

export interface MonitorViewProps {
  sources: readonly RunnableSource[];
  broken: readonly string[];
  ladderLink: string;
}

const noPower = new Map<string, boolean>();
const button = "rounded border border-ink-200 px-2 py-1 disabled:opacity-40";

export function MonitorView({ sources, broken, ladderLink }: MonitorViewProps) {
  const view = useViewMode({ key: "kirv.monitor.mode.v1" });
  const [selected, setSelected] = useState<string | null>(null);
  const source = sources.find((s) => sourceKey(s) === selected) ?? sources[0];
  return (
    <WorkbenchRoot rootRef={view.ref} immersive={view.immersive}>
      {!source ? (
        <>
          <div className="flex justify-end border-b border-ink-100 px-3 py-2">
            <ViewModeButton view={view} />
          </div>
          <NothingYet
            heading="Nothing to run yet"
            text="Write a program in the Ladder tool and save it. Anything saved against a project shows up here, ready to run."
            broken={broken}
            ladderLink={ladderLink}
          />
        </>
      ) : (
        <>
          <UnreadableBanner names={broken} />
          <RepairedBanner source={source} />
          <RunningSource
            key={sourceKey(source)}
            source={source}
            selector={<SourceSelect sources={sources} value={sourceKey(source)} onChange={setSelected} />}
            modeButton={<ViewModeButton view={view} className="ml-auto" />}
          />
        </>
      )}
    </WorkbenchRoot>
  );
}

function RunningSource({
  source,
  selector,
  modeButton,
}: {
  source: RunnableSource;
  selector: React.ReactNode;
  modeButton: React.ReactNode;
}) {
  const program = source.program;
  const m = useMonitorRun(program);
  const routines = routinesOf(program);
  const [routineName, setRoutineName] = useState(routines[0]?.name ?? "");
  const routine = routines.find((r) => r.name === routineName) ?? routines[0]!;
  const problems = useMemo(() => checkProgram(program), [program]);
  const observed = observedMs(m.run);
  const throttled = observed !== undefined && observed > 1.5 * m.scanMs;
  const scanError = m.run.last?.errors[0];
  const toolbar = useRef<HTMLDivElement>(null);
  const rungsView = useRef<HTMLDivElement>(null);
  const panels = useRef<HTMLElement>(null);
  const layoutAreas = useCallback(() => monitorAreas(toolbar.current, rungsView.current, panels.current), []);
  const snapshot = {
    program,
    routine,
    tags: m.run.tags,
    running: m.running,
    scans: m.run.scans,
    ms: observed ?? m.scanMs,
  };
  return (
    <>
      <div ref={toolbar} className="flex flex-wrap items-center gap-2 border-b border-ink-100 px-3 py-2 text-xs">
        {selector}
        {routines.length > 1 && (
          <select
            aria-label="Routine"
            value={routine.name}
            onChange={(e) => setRoutineName(e.target.value)}
            className="h-7 rounded border border-ink-200 bg-white px-1.5"
          >
            {routines.map((r) => (
              <option key={r.id ?? r.name} value={r.name}>
                {r.name}
              </option>
            ))}
          </select>
        )}
        <button type="button" className={button} onClick={() => m.setRunning(!m.running)}>
          {m.running ? "Stop" : "Run"}
        </button>
        <button type="button" className={button} title="Run exactly one scan" disabled={m.running} onClick={m.step}>
          Step
        </button>
        <button type="button" className={button} title="Reset every tag and clear the record" onClick={m.reset}>
          Reset
        </button>
        <select
          aria-label="Scan time"
          value={m.scanMs}
          onChange={(e) => m.setScanMs(Number(e.target.value))}
          className="h-7 rounded border border-ink-200 bg-white px-1.5"
        >
          {scanTimeChoices.map((c) => (
            <option key={c.ms} value={c.ms}>
              {c.label}
            </option>
          ))}
        </select>
        <span className="text-ink-500" aria-label="Scans">
          {m.run.scans} scans
        </span>
        {throttled && (
          <span
            className="text-warning"
            title="This tab is in the background, so the browser is throttling the scan. Timers still keep real time."
          >
            {observed} ms actual
          </span>
        )}
        {modeButton}
      </div>
      {problems.length > 0 && (
        <p role="status" className={warningBanner}>
          {problems.length === 1 ? problems[0] : `${problems.length} problems in this program: ${problems[0]}`}
        </p>
      )}
      {scanError && (
        <p role="alert" className={errorBanner}>
          {scanError}
        </p>
      )}
      <div className="flex min-h-0 flex-1">
        <div ref={rungsView} className="min-w-0 flex-1 overflow-auto bg-ink-50/40">
          <ReadOnlyRoutineView
            routine={routine}
            running={m.run.last !== null}
            elementPower={m.run.last?.elementPower ?? noPower}
            rungPower={m.run.last?.rungPower ?? noPower}
            tags={m.run.tags}
          />
        </div>
        <aside ref={panels} aria-label="Live values" className="w-72 shrink-0 overflow-auto border-l border-ink-100">
          <MonitorPanels run={m.run} onForce={m.force} onWatch={m.watch} />
        </aside>
      </div>
      <MonitorAssistant
        snapshot={snapshot}
        memoryKey={`monitor:${source.projectId ?? source.name}`}
        layoutAreas={layoutAreas}
      />
    </>
  );
}

/**
 * What the monitor shows, for the assistant's first frame to keep clear of: the toolbar and
 * the live-value panels in full, the drawn part of the rungs at half, the app's sidebar at a quarter.
 */
function monitorAreas(
  toolbar: HTMLElement | null,
  rungs: HTMLElement | null,
  panels: HTMLElement | null,
): WeightedArea[] | null {
  if (!toolbar || !rungs || !panels) return null;
  const box = (el: Element, weight = 1): WeightedArea => {
    const r = el.getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, weight };
  };
  const view = rungs.getBoundingClientRect();
  const drawn: WeightedArea = {
    left: view.left,
    top: view.top,
    right: view.left + Math.min(rungs.scrollWidth, view.width),
    bottom: view.top + Math.min(rungs.scrollHeight, view.height),
    weight: 0.5,
  };
  const sidebar = document.querySelector('aside[aria-label="Sidebar"]');
  return [box(toolbar), box(panels), drawn, ...(sidebar ? [box(sidebar, 0.25)] : [])];
}
