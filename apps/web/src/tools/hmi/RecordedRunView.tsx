// The Recorded run drawer: what each trend's recorder holds, as a chart and a table,
// with its CSV export.
import { formatRunLength, formatRunValue, runChart, runPenStats, type HmiRuntime, type TrendDef } from "@kirv/hmi";
import { useState } from "react";
import { exportTrendRun } from "./hmiFiles";

const WIDTH = 520;
const HEIGHT = 160;
const BUTTON = "rounded border border-ink-200 px-2 py-0.5 text-xs";

const clock = (t: number) => new Date(t).toLocaleTimeString("en-GB", { hour12: false });

export interface RecordedRunViewProps {
  readonly trends: readonly TrendDef[];
  /** The running engine, or the last one that ran; its recorders outlive Stop. */
  readonly runtime: HmiRuntime | null;
  readonly onClose: () => void;
}

export function RecordedRunView({ trends, runtime, onClose }: RecordedRunViewProps) {
  const [chosen, setChosen] = useState<string | null>(null);
  const [, setCleared] = useState(0);
  const trend = trends.find((t) => t.id === chosen) ?? trends[0];
  const recorder = trend === undefined ? undefined : runtime?.recorder(trend.id);
  const extent = recorder?.extent() ?? null;

  const body = () => {
    if (trend === undefined)
      return <p>No trends are defined yet. Add one under Setup, Trends, and it will record while the panel runs.</p>;
    if (recorder === undefined || extent === null)
      return <p>Nothing recorded yet. Press Run and this fills as the trend samples.</p>;
    const entries = recorder.entries();
    const chart = runChart(entries, trend.pens, WIDTH, HEIGHT);
    return (
      <>
        <dl className="flex gap-4">
          {[
            ["From", clock(extent.start)],
            ["To", clock(extent.end)],
            ["Length", formatRunLength(extent.end - extent.start)],
            ["Points", recorder.length.toLocaleString("en")],
          ].map(([term, value]) => (
            <div key={term}>
              <dt className="text-ink-500">{term}</dt>
              <dd>{value}</dd>
            </div>
          ))}
        </dl>
        <svg role="img" aria-label="Recorded run" width={WIDTH} height={HEIGHT} className="my-2 bg-white">
          <title>Recorded run</title>
          {chart.grid.map((y) => (
            <line key={y} x1={0} x2={WIDTH} y1={y} y2={y} stroke="#0F1A24" strokeWidth={0.5} opacity={0.12} />
          ))}
          {chart.traces.map((trace, i) => (
            <g key={i} stroke={trace.colour} fill="none">
              {trace.bands.map((b, j) => (
                <line key={j} x1={b.x} x2={b.x} y1={b.y1} y2={b.y2} strokeWidth={1.5} opacity={0.35} />
              ))}
              <path d={trace.d} strokeWidth={1.4} />
            </g>
          ))}
        </svg>
        <p className="text-ink-500">
          Each pen is drawn against its own range unless a scale is set on it, so the shapes are comparable and the
          numbers are in the table. The paler band behind a trace is the spread inside a compacted interval.
        </p>
        <table className="mt-2">
          <thead>
            <tr>
              {["Pen", "Lowest", "Highest", "Last"].map((h) => (
                <th key={h} className="pr-4 text-left font-semibold">
                  {h}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {trend.pens.map((pen, p) => {
              const stats = runPenStats(entries, p);
              return (
                <tr key={pen.id}>
                  <td className="pr-4">{pen.label ?? pen.target.tag}</td>
                  <td className="pr-4">{formatRunValue(stats.lowest)}</td>
                  <td className="pr-4">{formatRunValue(stats.highest)}</td>
                  <td className="pr-4">{formatRunValue(stats.last)}</td>
                </tr>
              );
            })}
          </tbody>
        </table>
        <div className="mt-2 flex gap-2">
          <button type="button" className={BUTTON} onClick={() => exportTrendRun(trend.name, recorder)}>
            Export CSV
          </button>
          <button
            type="button"
            className={BUTTON}
            onClick={() => {
              recorder.clear();
              setCleared((n) => n + 1);
            }}
          >
            Clear recording
          </button>
        </div>
      </>
    );
  };

  return (
    <aside
      aria-label="Recorded run"
      className="fixed top-0 right-0 bottom-0 z-40 w-[600px] overflow-auto border-l border-ink-200 bg-white p-3 text-xs shadow-xl"
    >
      <div className="mb-2 flex items-center">
        <h2 className="flex-1 text-sm font-semibold">Recorded run</h2>
        <button type="button" className={BUTTON} onClick={onClose}>
          Close
        </button>
      </div>
      <p className="mb-2 text-ink-600">
        The runtime here is the simulator, so this is a recording of a test rather than a plant history. It keeps the
        recent samples whole and folds older ones into bands of minimum and maximum, so a brief excursion survives being
        compacted instead of being averaged flat.
      </p>
      {trends.length > 1 && (
        <div role="tablist" className="mb-2 flex gap-1">
          {trends.map((t) => (
            <button
              key={t.id}
              type="button"
              role="tab"
              aria-selected={t.id === trend?.id}
              className={`${BUTTON} ${t.id === trend?.id ? "bg-ink-100 font-semibold" : ""}`}
              onClick={() => setChosen(t.id)}
            >
              {t.name}
            </button>
          ))}
        </div>
      )}
      {body()}
    </aside>
  );
}
