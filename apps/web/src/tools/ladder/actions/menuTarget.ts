// What an action acts on. A right-click menu names the item it was opened on; the menu
// bar, the toolbar and the keys name none, and act on the selection.
import { type EditingState, primarySelection } from "@kirv/ladder";

export type MenuTarget =
  | { readonly kind: "element"; readonly rungId: string; readonly elementId: string; readonly isOutput: boolean }
  | { readonly kind: "network"; readonly rungId: string }
  | { readonly kind: "branch"; readonly rungId: string; readonly branchId: string }
  | { readonly kind: "routine"; readonly routineId: string }
  | { readonly kind: "routineRow"; readonly routineId: string }
  | { readonly kind: "tree" };

export type MenuTargetKind = MenuTarget["kind"];

/** What copy, cut and delete take: one instruction or one network. */
export type Subject =
  { readonly kind: "element"; readonly elementId: string } | { readonly kind: "network"; readonly rungId: string };

/** The item right-clicked, else the primary selection, else the selected network. */
export function subjectOf(target: MenuTarget | null, editing: EditingState): Subject | null {
  if (target) {
    if (target.kind === "element") return { kind: "element", elementId: target.elementId };
    if (target.kind === "network") return { kind: "network", rungId: target.rungId };
    return null;
  }
  const primary = primarySelection(editing);
  if (primary !== undefined) return { kind: "element", elementId: primary };
  return editing.selectedRung !== null ? { kind: "network", rungId: editing.selectedRung } : null;
}

/** The network of the item right-clicked, else the selected network. */
export function networkOf(target: MenuTarget | null, editing: EditingState): string | null {
  if (!target) return editing.selectedRung;
  return target.kind === "element" || target.kind === "network" || target.kind === "branch" ? target.rungId : null;
}
