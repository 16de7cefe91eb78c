// The status line along the canvas's bottom: each part only when it applies, in a fixed order.
import { formatLength } from "@kirv/cad";
import { drawingOf, type CadEditorState } from "./editorState";
import { toolInfo } from "./tools";

export interface StatusPart {
  text: string;
  snap?: boolean;
}

const SEP = "  ·  ";

function dimensionLength(s: CadEditorState): string | undefined {
  if (s.tool !== "dimension") return undefined;
  const [a, b = s.pointer] = s.points;
  if (!a || !b) return undefined;
  return `${formatLength(Math.hypot(b.x - a.x, b.y - a.y))} mm`;
}

export function statusParts(s: CadEditorState): StatusPart[] {
  const drawing = drawingOf(s);
  const parts: Array<StatusPart | string | undefined | false> = [
    s.pointer ? `X ${s.pointer.x.toFixed(1)}  Y ${s.pointer.y.toFixed(1)}` : "move the pointer",
    `${(1 / s.view.scale).toFixed(2)}x`,
    `${drawing.entities.length} entities`,
    `${drawing.layers.length} layers`,
    s.snap && { text: s.snap.kind, snap: true },
    dimensionLength(s),
    s.readout,
    s.tool === "fillet" &&
      `${s.filletFirst ? "now the second line" : "pick two lines"}${SEP}radius ${s.filletRadius} mm`,
    s.tool === "offset" && `${s.offsetDistance} mm`,
    s.ortho && `ortho ${s.angleStep}`,
    s.selection.length > 0 && `${s.selection.length} selected`,
    s.tool === "polyline" &&
      s.points.length > 0 &&
      ["Enter to finish", "right click to close", "Esc to cancel"].join(SEP),
    s.points.length === 0 && !s.filletFirst && toolInfo(s.tool).hint,
  ];
  return parts.flatMap((p) => (!p ? [] : typeof p === "string" ? [{ text: p }] : [p]));
}
