// A trend's pens: colour, tag and remove for each, and "+ pen". The Setup drawer
// and the Properties panel edit the same list through it.
import { newPen, type TrendDef, type TrendPen } from "@kirv/hmi";
import { ColourPicker } from "./ColourPicker";

/** A controller tag as the pen chooser needs it. */
export interface PenTag {
  readonly name: string;
  readonly type: string;
}

/** What a pen may record: every tag, and a timer's or counter's accumulated value and preset. */
export function penChoices(tags: readonly PenTag[]): string[] {
  return tags.flatMap((t) =>
    t.type === "TIMER" || t.type === "COUNTER" ? [t.name, `${t.name}.ACC`, `${t.name}.PRE`] : [t.name],
  );
}

export function TrendPens(props: {
  readonly trend: TrendDef;
  readonly controllerTags: readonly PenTag[];
  readonly onChange: (pens: TrendPen[]) => void;
}) {
  const { trend, onChange } = props;
  const choices = penChoices(props.controllerTags);
  const put = (k: number, pen: TrendPen) => onChange(trend.pens.map((p, j) => (j === k ? pen : p)));
  return (
    <div className="space-y-1">
      {trend.pens.map((p, k) => (
        <div key={p.id} className="flex items-center gap-1">
          <ColourPicker
            label="Pen"
            value={p.colour}
            allowTransparent={false}
            onChange={(colour) => put(k, { ...p, colour })}
          />
          <select
            aria-label="Pen tag"
            className="min-w-0 rounded border border-ink-200 text-xs"
            value={p.target.tag}
            onChange={(e) => put(k, { ...p, target: { source: "plc", tag: e.target.value } })}
          >
            {(choices.includes(p.target.tag) ? choices : [p.target.tag, ...choices]).map((c) => (
              <option key={c} value={c}>
                {c === "" ? "no tag" : c}
              </option>
            ))}
          </select>
          <button
            type="button"
            aria-label="Remove pen"
            className="text-xs text-danger"
            onClick={() => onChange(trend.pens.filter((x) => x.id !== p.id))}
          >
            ✕
          </button>
        </div>
      ))}
      <button
        type="button"
        disabled={props.controllerTags.length === 0}
        className="rounded border border-ink-200 px-2 py-0.5 text-xs disabled:opacity-50"
        onClick={() =>
          onChange([...trend.pens, newPen(trend, { source: "plc", tag: props.controllerTags[0]?.name ?? "" })])
        }
      >
        + pen
      </button>
    </div>
  );
}
