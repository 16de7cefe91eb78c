// An instruction as the reference cards draw it: a contact, a coil or a box on a wire.

const contacts = new Set(["XIC", "XIO", "ONS"]);
const coils: Readonly<Record<string, string>> = { OTE: "", OTL: "L", OTU: "U" };

export function InstructionSymbol({ type, scale = 1 }: { type: string; scale?: number }) {
  const stroke = { stroke: "#334155", strokeWidth: 2, fill: "none" };
  let shape: React.ReactNode;
  if (contacts.has(type)) {
    shape = (
      <>
        <line x1={0} y1={26} x2={39} y2={26} {...stroke} />
        <line x1={69} y1={26} x2={108} y2={26} {...stroke} />
        <line x1={39} y1={12} x2={39} y2={40} {...stroke} />
        <line x1={69} y1={12} x2={69} y2={40} {...stroke} />
        {type === "XIO" && <line x1={43} y1={38} x2={65} y2={14} {...stroke} />}
        {type === "ONS" && (
          <text x={54} y={31} textAnchor="middle" fontSize={14} fontWeight={800} fill="#334155">
            P
          </text>
        )}
      </>
    );
  } else if (type in coils) {
    shape = (
      <>
        <line x1={0} y1={26} x2={40} y2={26} {...stroke} />
        <line x1={68} y1={26} x2={108} y2={26} {...stroke} />
        <path d="M44 12 A16 16 0 0 0 44 40" {...stroke} />
        <path d="M64 12 A16 16 0 0 1 64 40" {...stroke} />
        <text x={54} y={31} textAnchor="middle" fontSize={13} fontWeight={700} fill="#334155">
          {coils[type]}
        </text>
      </>
    );
  } else {
    shape = (
      <>
        <line x1={0} y1={26} x2={17} y2={26} {...stroke} />
        <line x1={91} y1={26} x2={108} y2={26} {...stroke} />
        <rect x={17} y={7} width={74} height={38} rx={5} {...stroke} />
        <text x={54} y={31} textAnchor="middle" fontSize={13} fontWeight={700} fontFamily="monospace" fill="#334155">
          {type}
        </text>
      </>
    );
  }
  return (
    <svg width={108 * scale} height={52 * scale} viewBox="0 0 108 52" aria-hidden data-symbol={type}>
      {shape}
    </svg>
  );
}
