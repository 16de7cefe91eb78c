// The table run from a right-click menu: each entry acts on the item it was opened
// on, not on the selection, and the menus' own actions are off without their item.
import { describe, expect, it } from "vitest";
import { actionEnabled, perform } from "../../../workbench";
import { ladderActionContext } from "../../../test/ladderActionContext";
import { itemActions } from "./itemActions";
import { ladderActions } from "./ladderActions";
import type { MenuTarget } from "./menuTarget";

const element: MenuTarget = { kind: "element", rungId: "r1", elementId: "e1", isOutput: false };
const network: MenuTarget = { kind: "network", rungId: "r1" };
const branch: MenuTarget = { kind: "branch", rungId: "r1", branchId: "b1" };
const routine: MenuTarget = { kind: "routine", routineId: "m" };
const routineRow: MenuTarget = { kind: "routineRow", routineId: "m" };
// Something else is selected the whole time: the item right-clicked must win.
const selected = { selection: ["other"], selectedRung: "r9" };

describe("ladder actions on the item a menu was opened on", () => {
  it.each<[string, MenuTarget, string, { type: string; side?: "before" | "after" } | undefined, unknown[][]]>([
    ["Edit…", element, "open", undefined, [["open", "e1"]]],
    ["Copy", element, "copy", undefined, [["copy", { kind: "element", elementId: "e1" }]]],
    ["Cut", element, "cut", undefined, [["cut", { kind: "element", elementId: "e1" }]]],
    ["Paste", element, "paste", undefined, [["paste", element]]],
    [
      "Insert before",
      element,
      "insert-beside",
      { type: "XIO", side: "before" },
      [["insertBeside", "r1", "e1", "XIO", "before"]],
    ],
    ["Add a coil", element, "add-coil", { type: "OTL" }, [["addCoil", "r1", "OTL"]]],
    [
      "Delete this instruction",
      element,
      "delete-selection",
      undefined,
      [["deleteSubject", { kind: "element", elementId: "e1" }]],
    ],
    ["network Cut", network, "cut", undefined, [["cut", { kind: "network", rungId: "r1" }]]],
    ["Duplicate", network, "duplicate", undefined, [["duplicate", "r1"]]],
    ["Add to this network", network, "append-to-network", { type: "ONS" }, [["appendToNetwork", "r1", "ONS"]]],
    ["Add a network below", network, "add-network-below", undefined, [["addNetworkBelow", "r1"]]],
    ["Move up", network, "move-network-up", undefined, [["moveNetwork", "r1", -1]]],
    ["Move down", network, "move-network-down", undefined, [["moveNetwork", "r1", 1]]],
    [
      "Delete this network",
      network,
      "delete-selection",
      undefined,
      [["deleteSubject", { kind: "network", rungId: "r1" }]],
    ],
    ["Remove the branch", branch, "dissolve-branch", undefined, [["dissolveBranch", "r1", "b1"]]],
    ["Delete the branch", branch, "delete-branch", undefined, [["deleteBranch", "r1", "b1"]]],
    ["Add a leg", branch, "add-leg", undefined, [["addLeg", "r1", "b1"]]],
    ["routine Add a network", routine, "add-network", undefined, [["addNetworkTo", "m"]]],
    ["routine Paste", routine, "paste", undefined, [["paste", routine]]],
    ["row Open", routineRow, "open-routine", undefined, [["openRoutine", "m"]]],
    [
      "row Add a network",
      routineRow,
      "add-network",
      undefined,
      [
        ["openRoutine", "m"],
        ["addNetworkTo", "m"],
      ],
    ],
    ["row Rename…", routineRow, "rename-routine", undefined, [["renameRoutine", "m"]]],
    ["row Delete this routine", routineRow, "delete-routine", undefined, [["deleteRoutine", "m"]]],
  ])("%s", (_entry, target, id, instruction, expected) => {
    const { ctx, calls } = ladderActionContext({ editing: selected, target, instruction });
    expect(perform(ladderActions, id, ctx)).toBe(true);
    expect(calls).toEqual(expected);
  });

  it.each<[string, string, unknown[][]]>([
    ["copy", "the primary selection", [["copy", { kind: "element", elementId: "other" }]]],
    ["open", "the primary selection", [["open", "other"]]],
    ["duplicate", "the selected network", [["duplicate", "r9"]]],
    ["paste", "where the selection points", [["paste", null]]],
    ["add-network", "where the selection points", [["place", { kind: "rung" }]]],
  ])("without an item, %s acts on %s", (id, _what, expected) => {
    const { ctx, calls } = ladderActionContext({ editing: selected });
    expect(perform(ladderActions, id, ctx)).toBe(true);
    expect(calls).toEqual(expected);
  });

  it("takes the selected network when no instruction is selected, and nothing when neither is", () => {
    const rungOnly = ladderActionContext({ editing: { selectedRung: "r9" } });
    perform(ladderActions, "delete-selection", rungOnly.ctx);
    expect(rungOnly.calls).toEqual([["deleteSubject", { kind: "network", rungId: "r9" }]]);
    const none = ladderActionContext({});
    for (const id of ["copy", "cut", "duplicate", "open", "delete-selection"]) {
      expect(perform(ladderActions, id, none.ctx)).toBe(false);
    }
    expect(none.calls).toEqual([]);
  });

  it("offers a menu's own actions only on their item, and a placing one only with its instruction", () => {
    const kinds: Record<string, readonly MenuTarget[]> = {
      "insert-beside": [element],
      "add-coil": [element, network],
      "append-to-network": [network],
      "add-network-below": [network],
      "move-network-up": [network],
      "move-network-down": [network],
      "dissolve-branch": [branch],
      "delete-branch": [branch],
      "add-leg": [branch],
      "open-routine": [routineRow],
      "rename-routine": [routineRow],
      "delete-routine": [routineRow],
    };
    expect(Object.keys(kinds).sort()).toEqual(itemActions.map((a) => a.id).sort());
    for (const action of itemActions) {
      for (const target of [null, element, network, branch, routine, routineRow, { kind: "tree" } as const]) {
        const { ctx, calls } = ladderActionContext({ editing: selected, target, instruction: { type: "XIC" } });
        const on = target !== null && kinds[action.id]!.includes(target);
        expect([action.id, target?.kind, actionEnabled(action, ctx)]).toEqual([action.id, target?.kind, on]);
        expect(perform(ladderActions, action.id, ctx)).toBe(on);
        expect(calls.length > 0).toBe(on);
      }
    }
    const withoutInstruction: [string, MenuTarget][] = [
      ["insert-beside", element],
      ["add-coil", network],
      ["append-to-network", network],
    ];
    for (const [id, target] of withoutInstruction) {
      const { ctx, calls } = ladderActionContext({ target });
      expect(perform(ladderActions, id, ctx)).toBe(false);
      expect(calls).toEqual([]);
    }
  });
});
