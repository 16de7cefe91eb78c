// The picture of a transfer: this computer, the controller, and the program
// travelling between them along a track that fills with the progress.

import type { TransferKind } from "@kirv/ladder";
import { ControllerModel } from "@kirv/ladder";

export function TransferPicture({
  kind,
  progress,
  finished,
}: {
  kind: TransferKind;
  progress: number;
  finished: boolean;
}) {
  const download = kind === "download";
  const filled = 116 * progress;
  const terminals = Array.from({ length: 7 }, (_, n) => 250 + n * 12);
  return (
    <svg
      width={356}
      height={104}
      viewBox="0 0 356 104"
      role="img"
      aria-label={
        download
          ? "Sending the program from this computer to the controller"
          : "Reading the program from the controller into this computer"
      }
    >
      <rect x={14} y={14} width={84} height={56} rx={4} fill="#0F2030" />
      <rect x={20} y={20} width={72} height={42} fill="#EAF3FC" />
      <path
        d="M26 41 H40 M40 34 V48 M46 34 V48 M46 41 H66 M66 41 A6 6 0 1 0 78 41 M78 41 H86"
        stroke="#1B7F84"
        fill="none"
      />
      <rect x={44} y={70} width={24} height={6} fill="#64748b" />
      <text x={56} y={92} textAnchor="middle" fontSize={8} fill="#64748b" letterSpacing={1}>
        THIS COMPUTER
      </text>
      <rect x={110} y={40} width={116} height={4} rx={2} fill="#e2e8f0" />
      <rect
        x={download ? 110 : 226 - filled}
        y={40}
        width={filled}
        height={4}
        rx={2}
        fill={finished ? "#16A34A" : "#2891FF"}
      />
      <text x={168} y={30} textAnchor="middle" fontSize={9} fill="#334155" fontFamily="monospace">
        {download ? "PC → PLC" : "PLC → PC"}
      </text>
      {!finished &&
        [0, 0.38, 0.76].map((delay) => (
          <circle key={delay} r={3} cy={42} fill="#2891FF" opacity={0}>
            <animate
              attributeName="cx"
              from={download ? 110 : 226}
              to={download ? 226 : 110}
              dur="1.15s"
              begin={`${delay}s`}
              repeatCount="indefinite"
            />
            <animate
              attributeName="opacity"
              values="0;1;1;0"
              dur="1.15s"
              begin={`${delay}s`}
              repeatCount="indefinite"
            />
          </circle>
        ))}
      <rect x={240} y={10} width={100} height={66} rx={4} fill="#3f4a56" />
      {terminals.map((x) => (
        <g key={x}>
          <rect x={x} y={12} width={8} height={6} fill="#d8dde3" />
          <rect x={x} y={68} width={8} height={6} fill="#d8dde3" />
        </g>
      ))}
      <text x={250} y={36} fontSize={8} fontWeight={800} fill="#e2e8f0" letterSpacing={1.5}>
        TAVORIN
      </text>
      <text x={250} y={47} fontSize={7} fill="#93c5fd">
        {ControllerModel.model}
      </text>
      <circle cx={254} cy={58} r={3} fill={finished ? "#22c55e" : "#f59e0b"} />
      <text x={261} y={61} fontSize={7} fill="#e2e8f0">
        {finished ? "RUN" : "PROG"}
      </text>
      <text x={290} y={92} textAnchor="middle" fontSize={8} fill="#64748b" letterSpacing={1}>
        CONTROLLER
      </text>
    </svg>
  );
}
