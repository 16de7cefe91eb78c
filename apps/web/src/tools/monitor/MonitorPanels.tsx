// The panels beside the rungs: inputs to force, output lamps, every tag's value, the trend and the sequence.
import type { ReactNode } from "react";
import { type LadderTag, type MonitorRun, watchValue } from "@kirv/ladder";
import { joinClasses } from "../../ui/joinClasses";
import { TrendChart } from "./TrendChart";

const sequenceShown = 60;

function Panel({ title, note, children }: { title: string; note?: string; children: ReactNode }) {
  return (
    <section aria-label={title} className="border-b border-ink-100 px-3 py-2 text-xs">
      <h3 className="font-semibold text-ink-900">{title}</h3>
      {note && <p className="text-[11px] text-ink-500">{note}</p>}
      <div className="mt-1.5">{children}</div>
    </section>
  );
}

function inputDetail(tag: LadderTag): string {
  return [tag.address, tag.device].filter(Boolean).join("  ·  ");
}

export function MonitorPanels({
  run,
  onForce,
  onWatch,
}: {
  run: MonitorRun;
  onForce: (name: string) => void;
  onWatch: (name: string) => void;
}) {
  const inputs = run.tags.filter((t) => t.isInput);
  const outputs = run.tags.filter((t) => t.isOutput);
  return (
    <>
      <Panel title="Inputs" note="Click to force. Buttons spring back.">
        {inputs.length === 0 && <p className="text-ink-500">No tags are marked as inputs.</p>}
        {inputs.map((tag) => (
          <button
            key={tag.name}
            type="button"
            role="switch"
            aria-checked={tag.value !== 0}
            aria-label={`Force ${tag.name}`}
            onClick={() => onForce(tag.name)}
            className="flex w-full items-center gap-2 rounded px-1 py-1 text-left hover:bg-ink-50"
          >
            <span
              className={joinClasses("h-3 w-6 shrink-0 rounded-full", tag.value !== 0 ? "bg-success" : "bg-ink-200")}
            />
            <span>
              <span className="font-mono">{tag.name}</span>
              <span className="block text-[10.5px] text-ink-500">{inputDetail(tag)}</span>
            </span>
          </button>
        ))}
      </Panel>
      <Panel title="Outputs">
        {outputs.length === 0 && <p className="text-ink-500">No tags are marked as outputs.</p>}
        {outputs.map((tag) => (
          <p key={tag.name} className="flex items-center gap-2 py-0.5">
            <span
              data-lit={tag.value !== 0}
              className="h-2.5 w-2.5 rounded-full"
              style={{ background: tag.value !== 0 ? "#E8A317" : "#E4EAEF" }}
            />
            <span className="font-mono">{tag.name}</span>
            <span className="text-ink-500">{tag.address}</span>
          </p>
        ))}
      </Panel>
      <Panel title="Watch" note="Every tag, live.">
        <table className="w-full">
          <tbody>
            {run.tags.map((tag) => {
              const watched = run.watched.includes(tag.name);
              return (
                <tr key={tag.name}>
                  <td>
                    <button
                      type="button"
                      title={watched ? "Stop trending" : "Trend this tag"}
                      onClick={() => onWatch(tag.name)}
                      className={joinClasses("font-mono", watched && "font-semibold text-[#2C9A9E]")}
                    >
                      {tag.name}
                    </button>
                  </td>
                  <td className="text-right font-mono">{watchValue(tag)}</td>
                </tr>
              );
            })}
          </tbody>
        </table>
      </Panel>
      <Panel title="Trend" {...(run.watched.length === 0 ? { note: "Click a tag above." } : {})}>
        {run.watched.length > 0 && <TrendChart samples={run.samples} names={run.watched} />}
      </Panel>
      <Panel title="Sequence" note="Forces and what they caused.">
        {run.log.length === 0 ? (
          <p className="text-ink-500">Nothing yet. Press Run, then force an input.</p>
        ) : (
          <ol aria-label="Sequence log" className="font-mono text-[11px]">
            {run.log.slice(0, sequenceShown).map((line, i) => (
              <li
                key={run.log.length - i}
                className="whitespace-pre"
                style={line.includes("  FORCE  ") ? { color: "#B4531A" } : undefined}
              >
                {line}
              </li>
            ))}
          </ol>
        )}
      </Panel>
    </>
  );
}
