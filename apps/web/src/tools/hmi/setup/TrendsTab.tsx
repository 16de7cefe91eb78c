// The Trends tab: each trend's span, interval and pens.
import { newTrend, type HmiApplication, type TrendDef } from "@kirv/hmi";
import { TrendPens, type PenTag } from "../TrendPens";
import { intervalOr, samplesHeld, spanOr } from "../core/setupEdits";
import { NumberInput, TextInput } from "../fields";
import { Add, Note, Remove, replaceAt, type Change } from "./parts";

export function TrendsTab({
  doc,
  penTags,
  onChange,
}: {
  doc: HmiApplication;
  penTags: readonly PenTag[];
  onChange: Change;
}) {
  const edit = (i: number, patch: Partial<TrendDef>) =>
    onChange((a) => ({ ...a, trends: replaceAt(a.trends, i, { ...a.trends[i]!, ...patch }) }));
  return (
    <>
      <Add label="Add a trend" onClick={() => onChange((a) => ({ ...a, trends: [...a.trends, newTrend(a)] }))} />
      {doc.trends.length === 0 && <Note>None yet.</Note>}
      {doc.trends.map((t, i) => (
        <div key={t.id} className="space-y-1 rounded border border-ink-100 p-2">
          <div className="flex items-center gap-1">
            <div className="flex-1">
              <TextInput label="Name" value={t.name} onChange={(name) => edit(i, { name })} />
            </div>
            <Remove
              label="Delete trend"
              onClick={() => onChange((a) => ({ ...a, trends: a.trends.filter((x) => x.id !== t.id) }))}
            />
          </div>
          <NumberInput label="Span" value={t.span} onChange={(n) => edit(i, { span: spanOr(n) })} />
          <Note>Seconds of history held.</Note>
          <NumberInput label="Interval" value={t.interval} onChange={(n) => edit(i, { interval: intervalOr(n) })} />
          <Note>Milliseconds between samples.</Note>
          <Note>
            {samplesHeld(t.span, t.interval)} samples held. Sampling faster than the eye can use costs memory and buys
            nothing.
          </Note>
          <TrendPens trend={t} controllerTags={penTags} onChange={(pens) => edit(i, { pens })} />
        </div>
      ))}
    </>
  );
}
