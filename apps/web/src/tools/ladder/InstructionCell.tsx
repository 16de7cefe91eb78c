// One instruction or coil on the canvas: four rows (tag, symbol, detail, address)
// in a 74 × 66 cell, the symbol in the powered colour while it conducts.
import { memo, useRef, useState } from "react";
import { CELL_WIDTH, ROW_HEIGHTS, cellAddress, cellDetail, instructionByType, ladderColours } from "@kirv/ladder";
import type { DragEvent } from "react";
import { clearDropHints } from "./networkDrop";
import { pageDrag } from "./pageDrag";
import type { CanvasActions, CanvasView } from "./canvasTypes";
import { InstructionSymbol } from "./InstructionSymbol";

interface CellElement {
  id: string;
  type: string;
  tag: string;
  preset?: number;
  operand?: string;
  dest?: string;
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

const rows = `${ROW_HEIGHTS.tag}px ${ROW_HEIGHTS.symbol}px ${ROW_HEIGHTS.detail}px ${ROW_HEIGHTS.address}px`;

/** The four rows of a cell; shared by the editor's cells and the read-only view. */
export function CellRows({
  element,
  powered,
  addresses,
  value = "",
}: {
  element: CellElement;
  powered: boolean;
  addresses: ReadonlyMap<string, string>;
  /** A live value shown in the detail row instead of the instruction's settings. */
  value?: string;
}) {
  const address = cellAddress(element.tag, addresses);
  return (
    <>
      <span
        data-row="tag"
        title={element.tag || undefined}
        className="block truncate px-0.5 text-center text-[10px] leading-[13px]"
        style={{ color: element.tag ? ladderColours.tagText : ladderColours.noTag }}
      >
        {element.tag || "no tag"}
      </span>
      <span data-row="symbol" className="block">
        <InstructionSymbol type={element.type} powered={powered} />
      </span>
      <span
        data-row="detail"
        className="block truncate text-center text-[8.5px] leading-[11px]"
        data-live={value ? true : undefined}
        style={{ color: value ? ladderColours.address : ladderColours.detail }}
      >
        {value || cellDetail(element)}
      </span>
      <span
        data-row="address"
        className="block truncate text-center font-mono text-[8px] leading-[10px]"
        style={{ color: address ? ladderColours.address : "transparent" }}
      >
        {address || "\u00a0"}
      </span>
    </>
  );
}

interface CellProps {
  element: CellElement;
  rungId: string;
  view: CanvasView;
  actions: CanvasActions;
  isOutput?: boolean;
}

/** A cell draws again only when its own power, the editing state or what it shows changes, not on every scan. */
function sameCell(a: CellProps, b: CellProps): boolean {
  return (
    a.element === b.element &&
    a.rungId === b.rungId &&
    a.actions === b.actions &&
    a.isOutput === b.isOutput &&
    a.view.editing === b.view.editing &&
    a.view.running === b.view.running &&
    a.view.addresses === b.view.addresses &&
    a.view.watch === b.view.watch &&
    a.view.elementPower.get(a.element.id) === b.view.elementPower.get(b.element.id)
  );
}

export const InstructionCell = memo(function InstructionCell({
  element,
  rungId,
  view,
  actions,
  isOutput = false,
}: CellProps) {
  const selected = view.editing.selection.includes(element.id);
  const powered = view.running && view.elementPower.get(element.id) === true;
  const def = instructionByType(element.type);
  const [dragging, setDragging] = useState(false);
  // While running, pressing an instruction drives its input tag.
  const pressed = useRef(false);
  if (view.watch) {
    return (
      <div
        data-el-id={element.id}
        data-powered={powered}
        title={def?.help ?? element.type}
        className="grid shrink-0"
        style={{ width: CELL_WIDTH, gridTemplateRows: rows }}
      >
        <CellRows element={element} powered={powered} addresses={view.addresses} value={view.watch.valueOf(element)} />
      </div>
    );
  }
  const release = () => {
    if (!pressed.current) return;
    pressed.current = false;
    actions.drive?.(element.tag, false);
  };
  return (
    <button
      type="button"
      aria-label={`${element.type} ${element.tag || "no tag"}`}
      title={def?.help ?? element.type}
      data-selected={selected}
      data-powered={powered}
      data-el-id={element.id}
      draggable
      onDragStart={(event) => {
        event.stopPropagation();
        const payload = { kind: "element", rungId, elementId: element.id, type: element.type, isOutput } as const;
        pageDrag.start(payload, event.dataTransfer, element.type);
        setDragging(true);
      }}
      onDragEnd={() => {
        setDragging(false);
        pageDrag.end();
      }}
      onDrop={isOutput ? undefined : (event) => dropOnCell(event, rungId, element.id, actions)}
      onPointerDown={(event) => {
        if (!view.running || !actions.drive || event.button !== 0 || event.ctrlKey || event.metaKey) return;
        pressed.current = true;
        actions.drive(element.tag, true);
      }}
      onPointerUp={release}
      onPointerLeave={release}
      onClick={(event) => {
        event.stopPropagation();
        actions.select(element.id, event.ctrlKey || event.metaKey, rungId);
      }}
      onKeyDown={(event) => {
        if (event.key !== "Enter") return;
        event.preventDefault();
        event.stopPropagation();
        actions.open(element.id);
      }}
      onContextMenu={(event) => actions.menu(event, { kind: "element", rungId, elementId: element.id, isOutput })}
      onDoubleClick={(event) => {
        event.stopPropagation();
        actions.open(element.id);
      }}
      style={{
        width: CELL_WIDTH,
        gridTemplateRows: rows,
        opacity: dragging ? 0.4 : undefined,
        outline: selected ? `2px solid ${ladderColours.selection}` : undefined,
        outlineOffset: 1,
        background: selected ? "rgba(40,145,255,0.08)" : undefined,
      }}
      className="grid shrink-0 cursor-default rounded-[3px] p-0 focus-visible:ring-2 focus-visible:ring-[#2891FF]/40"
    >
      <CellRows element={element} powered={powered} addresses={view.addresses} />
    </button>
  );
}, sameCell);
