// An instruction's symbol drawn from the shared shapes: contacts, boxes and coils.
import { type ReactNode, memo } from "react";
import {
  type SymbolShape,
  SYMBOL_HEIGHT,
  SYMBOL_WIDTH,
  arcPath,
  instructionSymbol,
  ladderColours,
  paletteSymbol,
} from "@kirv/ladder";

const colour = "currentColor";

function Shape({ shape }: { shape: SymbolShape }) {
  switch (shape.kind) {
    case "rect": {
      const cx = shape.x + shape.w / 2;
      const cy = shape.y + shape.h / 2;
      return (
        <rect
          x={shape.x}
          y={shape.y}
          width={shape.w}
          height={shape.h}
          fill={colour}
          transform={shape.rotate ? `rotate(${shape.rotate} ${cx} ${cy})` : undefined}
        />
      );
    }
    case "box":
      return (
        <rect
          x={shape.x}
          y={shape.y}
          width={shape.w}
          height={shape.h}
          rx={shape.radius}
          fill="none"
          stroke={colour}
          strokeWidth={shape.stroke}
        />
      );
    case "arc":
      return <path d={arcPath(shape)} fill="none" stroke={colour} strokeWidth={shape.stroke} strokeLinecap="round" />;
    case "text":
      return (
        <text x={shape.x} y={shape.y} fontSize={shape.size} fontWeight={700} textAnchor="middle" fill={colour}>
          {shape.text}
        </text>
      );
  }
}

// The drawn shapes of a type never change: built once and kept, so a change of
// power only recolours the symbol's box.
const drawn = new Map<string, ReactNode>();

function shapesOf(key: string, shapes: () => SymbolShape[]): ReactNode {
  let found = drawn.get(key);
  if (found === undefined) {
    found = shapes().map((shape, i) => <Shape key={i} shape={shape} />);
    drawn.set(key, found);
  }
  return found;
}

/** The 74 × 32 symbol of an instruction, in the wire colour or, while it conducts, the powered colour. */
export const InstructionSymbol = memo(function InstructionSymbol({
  type,
  powered,
}: {
  type: string;
  powered: boolean;
}) {
  return (
    <svg
      width={SYMBOL_WIDTH}
      height={SYMBOL_HEIGHT}
      viewBox={`0 0 ${SYMBOL_WIDTH} ${SYMBOL_HEIGHT}`}
      aria-hidden
      data-symbol={type}
      className="block overflow-visible"
      style={{ color: powered ? ladderColours.powered : ladderColours.wire }}
    >
      {shapesOf(type, () => instructionSymbol(type))}
    </svg>
  );
});

/** The palette's 24 × 14 symbol of an instruction. */
export function PaletteSymbol({ type }: { type: string }) {
  return (
    <svg
      width={24}
      height={14}
      viewBox="0 0 24 14"
      aria-hidden
      className="block overflow-visible"
      style={{ color: ladderColours.wire }}
    >
      {shapesOf(`palette ${type}`, () => paletteSymbol(type))}
    </svg>
  );
}
