// The field wiring: every wired input from L+ through its device into its
// terminal, every wired output from its terminal through its device to M.

import {
  type LadderTag,
  type WiredRow,
  ControllerModel,
  circuitLive,
  defaultDevice,
  deviceLabels,
  isPushbutton,
  notShownText,
  wiringLayout,
  wiringSqueeze,
  wiringWidth,
} from "@kirv/ladder";
import { DeviceSymbol } from "./DeviceSymbol";
import { holdHandlers } from "./inputOperations";

const grey = "#94a3b8";

function Terminal({
  x,
  y,
  label,
  live,
  anchor,
  compact = false,
}: {
  x: number;
  y: number;
  label: string;
  live: boolean;
  anchor: "start" | "end";
  /** A narrowed drawing sets the label closer and smaller, so two fit across the controller. */
  compact?: boolean;
}) {
  const gap = compact ? 6 : 8;
  return (
    <g>
      <rect x={x - 5} y={y - 5} width={10} height={10} fill="#cbd5e1" stroke="#64748b" />
      <line x1={x - 3} y1={y + 3} x2={x + 3} y2={y - 3} stroke="#475569" />
      {live && <circle cx={x} cy={y - 9} r={2} fill="#16a34a" />}
      <text
        x={anchor === "start" ? x + gap : x - gap}
        y={y + 3}
        textAnchor={anchor}
        fontSize={compact ? 8 : 9}
        fill="#e2e8f0"
        fontFamily="monospace"
      >
        {label}
      </text>
    </g>
  );
}

export function WiringDiagram({
  tags,
  powered,
  zoom,
  width,
  hold,
  toggle,
}: {
  tags: readonly LadderTag[];
  powered: boolean;
  zoom: number;
  /** The width the drawing has in its panel; it narrows to fit, its labels keeping their size. */
  width?: number;
  hold: (name: string, pressed: boolean) => void;
  toggle: (name: string) => void;
}) {
  const layout = wiringLayout(tags);
  const H = layout.height;
  const squeeze = width === undefined ? 1 : wiringSqueeze(width, zoom);
  // Positions across the drawing; heights, symbols and labels keep their size.
  const x = (at: number) => at * squeeze;
  const compact = squeeze < 0.8;
  const row = (r: WiredRow, side: "in" | "out") => {
    const live = powered && circuitLive(r.tag);
    const wire = live ? "#16a34a" : grey;
    const device = r.tag.device ?? defaultDevice(r.tag);
    const [railX, symbolX, terminalX] = (side === "in" ? [30, 94, 158] : [370, 316, 262]).map(x) as [
      number,
      number,
      number,
    ];
    const press =
      side === "in"
        ? isPushbutton(device)
          ? holdHandlers((pressed) => hold(r.tag.name, pressed))
          : { onPointerDown: () => toggle(r.tag.name) }
        : {};
    return (
      <g
        key={`${side}-${r.tag.name}`}
        data-wired={r.tag.name}
        data-live={live}
        role={side === "in" ? "button" : undefined}
        aria-label={side === "in" ? `${r.tag.name} at ${r.terminal}` : undefined}
        className={side === "in" ? "cursor-pointer" : undefined}
        {...press}
      >
        <rect x={Math.min(railX, terminalX)} y={r.y - 22} width={x(128)} height={44} fill="transparent" />
        <line x1={railX} y1={r.y} x2={symbolX - 15} y2={r.y} stroke={wire} strokeWidth={1.7} />
        <line
          x1={symbolX + (side === "in" ? 15 : -15)}
          y1={r.y}
          x2={terminalX}
          y2={r.y}
          stroke={wire}
          strokeWidth={1.7}
        />
        <DeviceSymbol device={device} x={symbolX} y={r.y} live={live} />
        <text x={symbolX} y={r.y + 18} textAnchor="middle" fontSize={9} fill="#334155">
          {r.tag.name}
        </text>
        <text x={symbolX} y={r.y + 28} textAnchor="middle" fontSize={8} fill="#64748b">
          {deviceLabels[device]}
        </text>
        <Terminal
          x={terminalX}
          y={r.y}
          label={r.terminal}
          live={live}
          anchor={side === "in" ? "start" : "end"}
          compact={compact}
        />
      </g>
    );
  };
  const notShown = notShownText(layout.unwired.map((t) => t.name));
  const wired = layout.inputs.length + layout.outputs.length > 0;
  return (
    <div className="space-y-2 text-[11px] text-ink-700">
      {wired ? (
        <svg
          viewBox={`0 0 ${x(wiringWidth)} ${H}`}
          // A narrow panel narrows the drawing, not its labels; narrower still, the panel scrolls to it.
          style={{ width: x(wiringWidth) * zoom }}
          role="img"
          aria-label="Wiring diagram"
        >
          <line x1={x(30)} y1={28} x2={x(30)} y2={layout.railEnd} stroke={powered ? "#dc2626" : grey} strokeWidth={3} />
          <line
            x1={x(370)}
            y1={28}
            x2={x(370)}
            y2={layout.railEnd}
            stroke={powered ? "#1e293b" : grey}
            strokeWidth={3}
          />
          <text x={x(30)} y={12} textAnchor="middle" fontSize={10} fontWeight={700}>
            L+
          </text>
          <text x={x(30)} y={23} textAnchor="middle" fontSize={8} fill="#64748b">
            24 V
          </text>
          <text x={x(370)} y={12} textAnchor="middle" fontSize={10} fontWeight={700}>
            M
          </text>
          <text x={x(370)} y={23} textAnchor="middle" fontSize={8} fill="#64748b">
            0 V
          </text>
          <rect x={x(158)} y={30} width={x(104)} height={layout.railEnd - 30} fill="#2b3440" rx={4} />
          <text
            x={x(210)}
            y={46}
            textAnchor="middle"
            fontSize={10}
            fontWeight={800}
            fill="#e2e8f0"
            letterSpacing={2 * squeeze}
          >
            TAVORIN
          </text>
          <text x={x(210)} y={58} textAnchor="middle" fontSize={compact ? 7 : 8} fill="#93c5fd">
            {ControllerModel.model}
          </text>
          {layout.inputs.map((r) => row(r, "in"))}
          {layout.outputs.map((r) => row(r, "out"))}
          <g fontSize={8} fill="#64748b">
            <line
              x1={x(30)}
              y1={layout.railEnd - 12}
              x2={x(158)}
              y2={layout.railEnd - 12}
              stroke={grey}
              strokeDasharray="3 3"
            />
            <line
              x1={x(262)}
              y1={layout.railEnd - 12}
              x2={x(370)}
              y2={layout.railEnd - 12}
              stroke={grey}
              strokeDasharray="3 3"
            />
            <Terminal x={x(168)} y={layout.railEnd - 12} label="L+" live={powered} anchor="start" />
            <Terminal x={x(252)} y={layout.railEnd - 12} label="M" live={powered} anchor="end" />
            <text x={x(94)} y={layout.railEnd - 16} textAnchor="middle">
              supply
            </text>
          </g>
        </svg>
      ) : (
        <p className="text-ink-500">Give a tag an address to see it wired here.</p>
      )}
      <p>
        Every circuit runs from <b>L+</b> on the left to <b>M</b> on the right, exactly the shape of a rung. An input
        completes its circuit through the field device into its terminal; an output is completed by the controller
        closing its own contact.
      </p>
      {notShown && <p className="text-ink-500">{notShown}</p>}
    </div>
  );
}
