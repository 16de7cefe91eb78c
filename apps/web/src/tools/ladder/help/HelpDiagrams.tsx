// The behaviour diagrams of the reference cards.

import {
  type InstructionType,
  type TimingDiagram,
  compareCaption,
  compareLine,
  comparePivot,
  dataFlows,
  jsrCaption,
  timingDiagrams,
  traceColours,
} from "@kirv/ladder";

const slot = 21;
const labelWidth = 62;
const traceHeight = 30;

function Caption({ text }: { text: string }) {
  return <p className="mt-1 text-[11px] text-ink-600">{text}</p>;
}

function Timing({ diagram }: { diagram: TimingDiagram }) {
  const width = labelWidth + 12 * slot;
  const height = diagram.traces.length * traceHeight + 14;
  return (
    <figure>
      <svg viewBox={`0 0 ${width} ${height}`} width={width} height={height} className="max-w-full">
        {diagram.traces.map((trace, row) => {
          const top = row * traceHeight + 12;
          const y = (level: number) => top + 20 - level * 16;
          if (trace.kind === "bits") {
            const colour = traceColours[trace.role];
            let path = "";
            [...trace.bits].forEach((bit, i) => {
              const x = labelWidth + i * slot;
              path += `${i === 0 ? "M" : "L"}${x} ${y(Number(bit))} L${x + slot} ${y(Number(bit))} `;
            });
            const fills = [...trace.bits].flatMap((bit, i) =>
              bit === "1"
                ? [
                    <rect
                      key={i}
                      x={labelWidth + i * slot}
                      y={y(1)}
                      width={slot}
                      height={16}
                      fill={colour}
                      opacity={0.12}
                    />,
                  ]
                : [],
            );
            return (
              <g key={trace.label}>
                <text x={0} y={top + 16} fontSize={10} fill="#334155">
                  {trace.label}
                </text>
                {fills}
                <path d={path} stroke={colour} strokeWidth={1.6} fill="none" />
              </g>
            );
          }
          const points = trace.values.map((v, i) => `${labelWidth + i * slot + slot / 2},${y(v)}`).join(" ");
          return (
            <g key={trace.label}>
              <text x={0} y={top + 16} fontSize={10} fill="#334155">
                {trace.label}
              </text>
              {trace.pre && (
                <>
                  <line x1={labelWidth} x2={width} y1={y(1)} y2={y(1)} stroke="#94a3b8" strokeDasharray="3 3" />
                  <text x={width - 2} y={y(1) - 2} textAnchor="end" fontSize={8} fill="#64748b">
                    PRE
                  </text>
                </>
              )}
              <polyline points={points} stroke={traceColours.output} strokeWidth={1.6} fill="none" />
            </g>
          );
        })}
        {diagram.markers.map((marker) => {
          const x = labelWidth + marker.slot * slot;
          const colour = marker.live ? "#16A34A" : "#64748b";
          return (
            <g key={marker.label}>
              <line x1={x} x2={x} y1={8} y2={height} stroke={colour} strokeDasharray="2 2" />
              <text x={x + 2} y={8} fontSize={8} fill={colour}>
                {marker.label}
              </text>
            </g>
          );
        })}
      </svg>
      <Caption text={diagram.caption} />
    </figure>
  );
}

function Compare({ type }: { type: InstructionType }) {
  const line = compareLine(type) ?? [];
  return (
    <figure>
      <div className="flex gap-2">
        {line.map(({ value, passes }) => (
          <span key={value} className="flex flex-col items-center gap-1">
            <span className={value === comparePivot ? "font-bold" : ""}>{value}</span>
            <span
              className={
                passes
                  ? "rounded-full bg-[#DCFCE7] px-1.5 text-[9px] font-semibold text-[#15803D]"
                  : "rounded-full bg-ink-100 px-1.5 text-[9px] font-semibold text-ink-500"
              }
            >
              {passes ? "PASSES" : "BLOCKS"}
            </span>
          </span>
        ))}
      </div>
      <Caption text={compareCaption} />
    </figure>
  );
}

function Flow({ type }: { type: InstructionType }) {
  const flow = dataFlows[type];
  if (!flow) return null;
  return (
    <figure>
      <div className="flex items-center gap-2 font-mono text-[11px]">
        <span className="flex flex-col gap-1">
          {flow.inputs.map((input, i) => (
            <span key={i} className="rounded border border-ink-300 px-1.5">
              {input}
            </span>
          ))}
          <span className="text-[9px] text-ink-500">source</span>
        </span>
        <span aria-hidden>→</span>
        <span className="rounded bg-[#1B7F84] px-2 py-0.5 font-semibold text-white">{flow.operation}</span>
        <span aria-hidden>→</span>
        <span className="flex flex-col gap-1">
          <span className="rounded border border-[#1D4ED8] px-1.5 text-[#1D4ED8]">{flow.output}</span>
          <span className="text-[9px] text-ink-500">destination, overwritten</span>
        </span>
      </div>
      {flow.caption && <Caption text={flow.caption} />}
    </figure>
  );
}

function Jsr() {
  return (
    <figure>
      <div className="flex items-center gap-3 text-[11px]">
        <span className="flex flex-col gap-1">
          <span className="rounded border border-ink-300 px-1.5">Main, network 1</span>
          <span className="rounded border border-[#1B7F84] px-1.5 text-[#1B7F84]">network 2: JSR Conveyor →</span>
          <span className="rounded border border-ink-300 px-1.5">Main, network 3</span>
        </span>
        <span className="flex flex-col items-center text-[9px] text-ink-500">
          <span>JSR Conveyor</span>
          <span aria-hidden>⇄</span>
          <span>then carries on</span>
        </span>
        <span className="rounded border border-[#1D4ED8] px-2 py-3 text-[#1D4ED8]">
          Conveyor
          <span className="block text-[9px] text-ink-500">the whole routine</span>
        </span>
      </div>
      <Caption text={jsrCaption} />
    </figure>
  );
}

/** The diagram of an instruction, on a subtle ground. */
export function InstructionDiagram({ type }: { type: InstructionType }) {
  const timing = timingDiagrams[type];
  const body = timing ? (
    <Timing diagram={timing} />
  ) : compareLine(type) ? (
    <Compare type={type} />
  ) : type === "JSR" ? (
    <Jsr />
  ) : (
    <Flow type={type} />
  );
  return <div className="rounded bg-ink-50 p-2">{body}</div>;
}
