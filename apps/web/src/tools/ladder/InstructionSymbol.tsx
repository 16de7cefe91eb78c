// An instruction's symbol drawn from the shared shapes: contacts, boxes and coils.
import { memo } from "react";
import {
  type SymbolShape,
  SYMBOL_HEIGHT,
  SYMBOL_WIDTH,
  arcPath,
  instructionSymbol,
  ladderColours,
  paletteSymbol,
} from "@kirv/ladder";

function Shape({ shape, colour }: { shape: SymbolShape; colour: string }) {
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

function Shapes({ shapes, colour }: { shapes: SymbolShape[]; colour: string }) {
  return shapes.map((shape, i) => <Shape key={i} shape={shape} colour={colour} />);
}

/** The 74 × 32 symbol of an instruction, in the wire colour or, while it conducts, the powered colour. */
export const InstructionSymbol = memo(function InstructionSymbol({
  type,
  powered,
}: {
  type: string;
  powered: boolean;
}) {
  const colour = powered ? ladderColours.powered : ladderColours.wire;
  return (
    <svg
      width={SYMBOL_WIDTH}
      height={SYMBOL_HEIGHT}
      viewBox={`0 0 ${SYMBOL_WIDTH} ${SYMBOL_HEIGHT}`}
      aria-hidden
      data-symbol={type}
      className="block overflow-visible"
    >
      <Shapes shapes={instructionSymbol(type)} colour={colour} />
    </svg>
  );
});

/** The palette's 24 × 14 symbol of an instruction. */
export function PaletteSymbol({ type }: { type: string }) {
  return (
    <svg width={24} height={14} viewBox="0 0 24 14" aria-hidden className="block overflow-visible">
      <Shapes shapes={paletteSymbol(type)} colour={ladderColours.wire} />
    </svg>
  );
}
