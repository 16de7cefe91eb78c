// The actions only a right-click menu offers, each on the item it was opened on:
// inserting beside an instruction, adding to and moving a network, a branch's legs,
// a routine's row. The menus give them the item's own words ("Insert Examine On
// before", "Delete the branch and its 3 instructions"); the label here names the action.
import type { Beside } from "@kirv/ladder";
import type { Action } from "../../../workbench";
import type { MenuTarget, MenuTargetKind } from "./menuTarget";

/** What the editor does for the item actions. */
export interface ItemCommands {
  insertBeside: (rungId: string, elementId: string, type: string, side: Beside) => void;
  addCoil: (rungId: string, type: string) => void;
  appendToNetwork: (rungId: string, type: string) => void;
  addNetworkBelow: (rungId: string) => void;
  /** Moves a network one place up (-1) or down (1) in its routine. */
  moveNetwork: (rungId: string, by: -1 | 1) => void;
  dissolveBranch: (rungId: string, branchId: string) => void;
  /** Deletes a branch with what is inside it, asking first when that is more than two instructions. */
  deleteBranch: (rungId: string, branchId: string) => void;
  addLeg: (rungId: string, branchId: string) => void;
  openRoutine: (routineId: string) => void;
  /** Adds an empty network at the end of a routine. */
  addNetworkTo: (routineId: string) => void;
  renameRoutine: (routineId: string) => void;
  deleteRoutine: (routineId: string) => void;
}

/** The part of the editor's context the item actions read. */
export interface ItemContext {
  readonly target: MenuTarget | null;
  /** The instruction an entry places, and for an insert the side. */
  readonly instruction?: { readonly type: string; readonly side?: Beside };
  readonly commands: ItemCommands;
}

type Target<K extends MenuTargetKind> = Extract<MenuTarget, { kind: K }>;

/** An action on an item of one of `kinds`; off without one. */
function onItem<K extends MenuTargetKind>(
  id: string,
  label: string,
  kinds: readonly K[],
  run: (target: Target<K>, ctx: ItemContext) => void,
): Action<ItemContext> {
  const targetOf = (ctx: ItemContext) =>
    ctx.target && (kinds as readonly string[]).includes(ctx.target.kind) ? (ctx.target as Target<K>) : null;
  return {
    id,
    label,
    enabled: (ctx) => targetOf(ctx) !== null,
    perform: (ctx) => {
      const target = targetOf(ctx);
      if (target) run(target, ctx);
    },
  };
}

/** An item action that places an instruction; off without one to place. */
function placingOnItem<K extends MenuTargetKind>(
  id: string,
  label: string,
  kinds: readonly K[],
  run: (target: Target<K>, instruction: NonNullable<ItemContext["instruction"]>, ctx: ItemContext) => void,
): Action<ItemContext> {
  const action = onItem(id, label, kinds, (target, ctx) => ctx.instruction && run(target, ctx.instruction, ctx));
  return { ...action, enabled: (ctx) => ctx.instruction !== undefined && action.enabled!(ctx) };
}

export const itemActions: readonly Action<ItemContext>[] = [
  placingOnItem("insert-beside", "Insert an instruction beside this one", ["element"], (t, { type, side }, ctx) =>
    ctx.commands.insertBeside(t.rungId, t.elementId, type, side ?? "after"),
  ),
  placingOnItem("add-coil", "Add a coil to this network", ["element", "network"], (t, { type }, ctx) =>
    ctx.commands.addCoil(t.rungId, type),
  ),
  placingOnItem("append-to-network", "Add a contact to this network", ["network"], (t, { type }, ctx) =>
    ctx.commands.appendToNetwork(t.rungId, type),
  ),
  onItem("add-network-below", "Add a network below", ["network"], (t, ctx) => ctx.commands.addNetworkBelow(t.rungId)),
  onItem("move-network-up", "Move up", ["network"], (t, ctx) => ctx.commands.moveNetwork(t.rungId, -1)),
  onItem("move-network-down", "Move down", ["network"], (t, ctx) => ctx.commands.moveNetwork(t.rungId, 1)),
  onItem("dissolve-branch", "Remove the branch, keep the contacts", ["branch"], (t, ctx) =>
    ctx.commands.dissolveBranch(t.rungId, t.branchId),
  ),
  onItem("delete-branch", "Delete the branch", ["branch"], (t, ctx) => ctx.commands.deleteBranch(t.rungId, t.branchId)),
  onItem("add-leg", "Add a leg to this branch", ["branch"], (t, ctx) => ctx.commands.addLeg(t.rungId, t.branchId)),
  onItem("open-routine", "Open", ["routineRow"], (t, ctx) => ctx.commands.openRoutine(t.routineId)),
  onItem("rename-routine", "Rename…", ["routineRow"], (t, ctx) => ctx.commands.renameRoutine(t.routineId)),
  onItem("delete-routine", "Delete this routine", ["routineRow"], (t, ctx) => ctx.commands.deleteRoutine(t.routineId)),
];
