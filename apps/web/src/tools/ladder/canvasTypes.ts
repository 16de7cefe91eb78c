// What the rung canvas draws from and what it asks the editor to do.
import type {
  BranchEdge,
  Beside,
  BranchSide,
  DragPayload,
  DropTarget,
  EditingState,
  IdFlags,
  InsertionCaret,
} from "@kirv/ladder";
import type { MouseEvent } from "react";
import type { MenuTarget } from "./actions/menuTarget";

export interface CanvasView {
  editing: EditingState;
  running: boolean;
  elementPower: IdFlags;
  rungPower: IdFlags;
  /** Addresses of the live tags by name, for the cells' address row. */
  addresses: ReadonlyMap<string, string>;
  /** Set for views that only watch: no gaps to click, cells that do not react, live values in the detail row. */
  watch?: { valueOf: (el: { tag: string; preset?: number }) => string };
}

/** The last scan's power, as far as a network draws it. */
export type NetworkPower = Pick<CanvasView, "elementPower" | "rungPower">;

/** A scan's snapshot as the canvas reads it: the power, and the live tags when the source has them. */
export type CanvasSnapshot = NetworkPower & { liveTags?: readonly { name: string; address?: string }[] };

/** Where the canvas reads the last scan's power; each network listens for its own. */
export interface PowerSource {
  getSnapshot: () => CanvasSnapshot;
  subscribe: (listener: () => void) => () => void;
}

export interface CanvasActions {
  select: (id: string, toggle: boolean, rungId?: string) => void;
  open: (id: string) => void;
  clickGap: (gap: InsertionCaret) => void;
  selectRung: (rungId: string) => void;
  deleteRung: (rungId: string) => void;
  clearSelection: () => void;
  addNetwork: () => void;
  moveBranchEdge: (rungId: string, branchId: string, edge: BranchEdge, side: BranchSide) => void;
  dragBranch: (from: InsertionCaret, to: number) => void;
  toggleCollapsed: (rungId: string) => void;
  renameNetwork: (rungId: string, text: string) => void;
  drop: (payload: DragPayload, target: DropTarget) => void;
  openPicker: (rungId: string) => void;
  moveNetwork: (rungId: string, zone: number) => void;
  dropBeside: (rungId: string, elementId: string, type: string, side: Beside) => void;
  menu: (event: MouseEvent, target: MenuTarget) => void;
  /** Presses or releases the input an instruction's tag names while the simulation runs. */
  drive?: (tagText: string, pressed: boolean) => void;
}
