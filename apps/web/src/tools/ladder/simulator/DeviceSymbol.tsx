// The field device drawn in a wiring row, centred on (x, y).

import type { FieldDevice } from "@kirv/ladder";

export function DeviceSymbol({ device, x, y, live }: { device: FieldDevice; x: number; y: number; live: boolean }) {
  const stroke = live ? "#16a34a" : "#94a3b8";
  const common = { stroke, strokeWidth: 1.7, fill: "none" };
  const leads = (half: number) => (
    <>
      <line x1={x - 15} y1={y} x2={x - half} y2={y} {...common} />
      <line x1={x + half} y1={y} x2={x + 15} y2={y} {...common} />
    </>
  );
  switch (device) {
    case "PUSHBUTTON_NO":
    case "PUSHBUTTON_NC": {
      const bar = live ? y - 2 : y - 8;
      return (
        <g data-device={device}>
          {leads(7)}
          <circle cx={x - 7} cy={y} r={1.8} fill={stroke} />
          <circle cx={x + 7} cy={y} r={1.8} fill={stroke} />
          <line x1={x - 9} y1={bar} x2={x + 9} y2={bar} {...common} />
          <line x1={x} y1={bar} x2={x} y2={bar - 12} {...common} strokeDasharray="2 2" />
          <line x1={x - 4} y1={bar - 12} x2={x + 4} y2={bar - 12} {...common} />
          {device === "PUSHBUTTON_NC" && <line x1={x + 5} y1={y + 4} x2={x + 9} y2={y - 4} {...common} />}
        </g>
      );
    }
    case "SELECTOR": {
      const end = live ? y : y - 7;
      return (
        <g data-device={device}>
          {leads(7)}
          <line x1={x - 7} y1={y} x2={x + 7} y2={end} {...common} />
          <circle cx={x} cy={end - 8} r={2.5} {...common} />
        </g>
      );
    }
    case "SENSOR":
      return (
        <g data-device={device}>
          {leads(9)}
          <path
            d={`M${x - 9} ${y} L${x} ${y - 7} L${x + 9} ${y} L${x} ${y + 7} Z`}
            {...common}
            fill={live ? "#16a34a22" : "none"}
          />
          <line x1={x - 4} y1={y} x2={x + 4} y2={y} {...common} />
        </g>
      );
    case "LAMP":
      return (
        <g data-device={device}>
          {leads(8)}
          <circle cx={x} cy={y} r={8} {...common} />
          <path
            d={`M${x - 5.6} ${y - 5.6} L${x + 5.6} ${y + 5.6} M${x + 5.6} ${y - 5.6} L${x - 5.6} ${y + 5.6}`}
            {...common}
          />
        </g>
      );
    case "MOTOR":
      return (
        <g data-device={device}>
          {leads(9)}
          <circle cx={x} cy={y} r={9} {...common} />
          <text x={x} y={y + 3.5} textAnchor="middle" fontSize={10} fontWeight={700} fill={stroke}>
            M
          </text>
        </g>
      );
    case "VALUE":
      return (
        <g data-device={device}>
          {leads(9)}
          <rect x={x - 9} y={y - 7} width={18} height={14} {...common} />
          <path d={`M${x - 7} ${y} l3 -4 l3 8 l3 -8 l3 8 l2 -4`} {...common} />
        </g>
      );
    default:
      return (
        <g data-device={device}>
          {leads(8)}
          <rect x={x - 8} y={y - 7} width={16} height={14} {...common} />
        </g>
      );
  }
}
