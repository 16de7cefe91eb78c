// The trend of the watched tags: one stepped line per tag over the run's samples.
import { type TrendSample, trendRowHeight, trendRows, trendWidth } from "@kirv/ladder";

export function TrendChart({ samples, names }: { samples: readonly TrendSample[]; names: readonly string[] }) {
  if (samples.length < 2) return <p className="text-ink-500">Run the program to see a trend.</p>;
  const rows = trendRows(samples, names);
  return (
    <svg
      role="img"
      aria-label={`Trend of ${names.join(", ")}`}
      viewBox={`0 0 ${trendWidth} ${trendRowHeight * names.length}`}
      className="w-full"
    >
      <title>{`Trend of ${names.join(", ")}`}</title>
      {rows.map((row, i) => (
        <g key={row.name}>
          <line x1={0} x2={trendWidth} y1={row.baseline} y2={row.baseline} stroke="#E4EAEF" />
          <text x={0} y={trendRowHeight * i + 8} fontSize={8} fill="#7A8894" fontFamily="monospace">
            {row.name}
          </text>
          <path d={row.path} fill="none" stroke={row.colour} strokeWidth={1.4} />
        </g>
      ))}
    </svg>
  );
}
