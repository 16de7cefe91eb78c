// The simulator: the controller's front plate with its inputs, outputs, timers
// and counters ("Panel"), or the field wiring ("Wiring"), with Run, Stop and Reset.

import { type ReactNode, useCallback, useState } from "react";
import { type ControllerFlags, type LadderTag, controllerIo } from "@kirv/ladder";
import { joinClasses } from "../../../ui/joinClasses";
import { NearBlocks } from "../NearBlocks";
import { useElementWidth } from "../../../ui/useElementWidth";
import { ControllerFrontPlate, plateWidth } from "./ControllerFrontPlate";
import type { InputOperations } from "./inputOperations";
import { InputRow, OutputRow, TimerCounterRow } from "./SimulatorRows";
import { WiringDiagram } from "./WiringDiagram";

export const simulatorZoomLevels = [0.75, 0.9, 1, 1.25, 1.5, 2] as const;

export interface SimulatorPanelProps {
  liveTags: readonly LadderTag[];
  running: boolean;
  scanCount: number;
  runtimeErrors: readonly string[];
  flags: ControllerFlags;
  inputs: InputOperations;
  onStart: () => void;
  onStop: () => void;
  onReset: () => void;
}

function Section({
  title,
  empty,
  tags,
  row,
  rowHeight,
}: {
  title: string;
  empty?: string;
  tags: readonly LadderTag[];
  row: (tag: LadderTag) => ReactNode;
  rowHeight: number;
}) {
  return (
    <section aria-label={title} className="space-y-1">
      <h3 className="text-[10.5px] font-semibold tracking-wide text-ink-500 uppercase">{title}</h3>
      {tags.length > 0 ? (
        <ul className="divide-y divide-ink-100">
          <NearBlocks items={tags} row={row} rowHeight={rowHeight} className="divide-y divide-ink-100" />
        </ul>
      ) : (
        <p className="text-ink-500">{empty}</p>
      )}
    </section>
  );
}

const outputRow = (tag: LadderTag) => <OutputRow key={tag.name} tag={tag} />;
const timerRow = (tag: LadderTag) => <TimerCounterRow key={tag.name} tag={tag} />;

export function SimulatorPanel(props: SimulatorPanelProps) {
  const { liveTags, running, flags } = props;
  const [tab, setTab] = useState<"panel" | "wiring">("panel");
  const [zoom, setZoom] = useState(1);
  const at = Math.max(0, simulatorZoomLevels.indexOf(zoom as (typeof simulatorZoomLevels)[number]));
  const stepZoom = (step: number) => setZoom(simulatorZoomLevels[at + step] ?? zoom);
  const { inputs, outputs } = controllerIo(liveTags);
  // The room inside the body, which the plate and the wiring view fit themselves to.
  const { measure, width } = useElementWidth(Infinity);
  const timers = liveTags.filter((t) => t.type === "TIMER" || t.type === "COUNTER");
  const inputRow = useCallback(
    (tag: LadderTag) => <InputRow key={tag.name} tag={tag} ops={props.inputs} />,
    [props.inputs],
  );
  const tabClass = (on: boolean) =>
    joinClasses("rounded px-2 py-0.5", on ? "bg-[#1B7F84] text-white" : "text-ink-600 hover:bg-ink-100");
  const zoomButton = "rounded px-1 text-ink-600 hover:bg-ink-100 disabled:opacity-40";
  return (
    <div className="flex h-full flex-col text-[11px]">
      <div className="flex items-center gap-1 border-b border-ink-100 px-2 py-1">
        <button
          type="button"
          aria-pressed={tab === "panel"}
          title="Controls as they sit on the enclosure"
          className={tabClass(tab === "panel")}
          onClick={() => setTab("panel")}
        >
          Panel
        </button>
        <button
          type="button"
          aria-pressed={tab === "wiring"}
          title="How each device is connected to the PLC"
          className={tabClass(tab === "wiring")}
          onClick={() => setTab("wiring")}
        >
          Wiring
        </button>
        <span className="ml-auto flex items-center gap-0.5">
          <button
            type="button"
            title="Zoom out"
            className={zoomButton}
            disabled={at === 0}
            onClick={() => stepZoom(-1)}
          >
            −
          </button>
          <button type="button" title="Back to 100%" className={zoomButton} onClick={() => setZoom(1)}>
            {Math.round(simulatorZoomLevels[at]! * 100)}%
          </button>
          <button
            type="button"
            title="Zoom in"
            className={zoomButton}
            disabled={at === simulatorZoomLevels.length - 1}
            onClick={() => stepZoom(1)}
          >
            +
          </button>
        </span>
      </div>
      <div ref={measure} data-testid="sim-body" className="min-h-0 flex-1 space-y-3 overflow-auto p-2">
        {tab === "panel" && (
          // Zoomed in layout, not only drawn larger, so the rows below move down and the panel scrolls to it.
          <div className="w-max" style={{ zoom: simulatorZoomLevels[at] }} data-testid="front-plate-zoom">
            <ControllerFrontPlate
              flags={flags}
              inputs={inputs}
              outputs={outputs}
              width={plateWidth(width / simulatorZoomLevels[at]!)}
            />
          </div>
        )}
        <div className="flex items-center gap-2">
          <span
            data-testid="sim-status"
            className={joinClasses(
              "rounded px-1.5 font-mono font-semibold",
              running ? "bg-[#dcfce7] text-[#15803D]" : "bg-ink-100 text-ink-600",
            )}
          >
            {running ? "RUN" : "STOP"}
          </span>
          <span className="text-ink-600">{props.scanCount} scans</span>
          <span className="ml-auto flex gap-1">
            {running ? (
              <button type="button" className="rounded border border-ink-200 px-2" onClick={props.onStop}>
                Stop
              </button>
            ) : (
              <button
                type="button"
                className="rounded border border-ink-200 px-2 disabled:opacity-40"
                disabled={!flags.downloaded}
                title={flags.downloaded ? "Solve logic" : "Download the program to the controller first"}
                onClick={props.onStart}
              >
                Run
              </button>
            )}
            <button
              type="button"
              className="rounded border border-ink-200 px-2"
              title="Reset every tag, timer and counter"
              onClick={props.onReset}
            >
              Reset
            </button>
          </span>
        </div>
        {!flags.downloaded && (
          <p className="text-ink-500">
            The controller is empty. Press Download on the toolbar to transfer your program into it, then Run.
          </p>
        )}
        {props.runtimeErrors.length > 0 && (
          <ul className="rounded border border-[#F59E0B66] bg-[#FFFBEB] px-2 py-1 text-[#96690A]">
            {props.runtimeErrors.slice(0, 4).map((text) => (
              <li key={text}>{text}</li>
            ))}
          </ul>
        )}
        {tab === "wiring" ? (
          <WiringDiagram
            tags={liveTags}
            powered={flags.powered}
            zoom={simulatorZoomLevels[at]!}
            width={Number.isFinite(width) ? width : undefined}
            hold={props.inputs.hold}
            toggle={props.inputs.toggle}
          />
        ) : (
          <>
            <Section
              title="Inputs"
              empty="Tick “input” on a tag, then choose what it is wired to."
              tags={inputs}
              row={inputRow}
              rowHeight={36}
            />
            <Section title="Outputs" empty="No outputs yet." tags={outputs} row={outputRow} rowHeight={36} />
            {timers.length > 0 && <Section title="Timers & counters" tags={timers} row={timerRow} rowHeight={36} />}
          </>
        )}
      </div>
    </div>
  );
}
