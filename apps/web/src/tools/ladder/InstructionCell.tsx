// One instruction or coil on the canvas: its type, its tag and its power.
import { useRef } from "react";
import { instructionByType } from "@kirv/ladder";
import type { DragEvent } from "react";
import { clearDropHints } from "./networkDrop";
import { pageDrag } from "./pageDrag";
import { joinClasses } from "../../ui/joinClasses";
import type { CanvasActions, CanvasView } from "./canvasTypes";

interface CellElement {
  id: string;
  type: string;
  tag: string;
  preset?: number;
}

/** A palette instruction dropped on a cell of the logic goes before it in its left half, after it in its right half. */
function dropOnCell(event: DragEvent<HTMLElement>, rungId: string, elementId: string, actions: CanvasActions) {
  const payload = pageDrag.get();
  if (payload?.kind !== "new") return;
  event.preventDefault();
  event.stopPropagation();
  clearDropHints(event.currentTarget.closest<HTMLElement>("[data-rung-id]") ?? event.currentTarget);
  pageDrag.end();
  const { left, width } = event.currentTarget.getBoundingClientRect();
  actions.dropBeside(rungId, elementId, payload.type, event.clientX < left + width / 2 ? "before" : "after");
}

export function InstructionCell({
  element,
  rungId,
  view,
  actions,
  isOutput = false,
}: {
  element: CellElement;
  rungId: string;
  view: CanvasView;
  actions: CanvasActions;
  isOutput?: boolean;
}) {
  const selected = view.editing.selection.includes(element.id);
  const powered = view.running && view.elementPower.get(element.id) === true;
  const label = instructionByType(element.type)?.label ?? element.type;
  // While running, pressing an instruction drives its input tag.
  const pressed = useRef(false);
  const release = () => {
    if (!pressed.current) return;
    pressed.current = false;
    actions.drive?.(element.tag, false);
  };
  return (
    <button
      type="button"
      aria-label={`${element.type} ${element.tag || "no tag"}`}
      title={instructionByType(element.type)?.help ?? label}
      data-selected={selected}
      data-powered={powered}
      data-el-id={element.id}
      draggable
      onDragStart={(event) => {
        event.stopPropagation();
        const payload = { kind: "element", rungId, elementId: element.id, type: element.type, isOutput } as const;
        pageDrag.start(payload, event.dataTransfer, element.type);
      }}
      onDragEnd={pageDrag.end}
      onDrop={isOutput ? undefined : (event) => dropOnCell(event, rungId, element.id, actions)}
      onPointerDown={(event) => {
        if (!view.running || !actions.drive || event.button !== 0) return;
        pressed.current = true;
        actions.drive(element.tag, true);
      }}
      onPointerUp={release}
      onPointerLeave={release}
      onClick={(event) => {
        event.stopPropagation();
        actions.select(element.id, event.ctrlKey || event.metaKey, rungId);
      }}
      onContextMenu={(event) => actions.menu(event, { kind: "element", rungId, elementId: element.id, isOutput })}
      onDoubleClick={(event) => {
        event.stopPropagation();
        actions.open(element.id);
      }}
      className={joinClasses(
        "flex h-12 min-w-16 shrink-0 flex-col items-center justify-center rounded border px-2 font-mono text-[11px]",
        selected ? "border-[#2891FF] bg-[#2891FF]/10" : "border-ink-200 bg-white hover:border-ink-400",
        powered && "border-success bg-[#F0FDF4]",
      )}
    >
      <span className="max-w-28 truncate text-ink-900">{element.tag || "?"}</span>
      <span className="text-ink-500">{element.type}</span>
    </button>
  );
}
