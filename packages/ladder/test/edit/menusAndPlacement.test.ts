import { describe, expect, it, vi } from "vitest";
import {
  type MenuEntry,
  addLegToBranch,
  addRoutine,
  addNetworkBelow,
  appendToNetwork,
  branchDeleteConfirm,
  branchMenu,
  closeTab,
  dissolveBranchById,
  initialEditing,
  insertBeside,
  instructionMenu,
  networkMenu,
  normaliseLoaded,
  placeMenu,
  placePopover,
  placeTip,
  routineMenu,
  routineRowMenu,
  routineTabs,
  routinesOf,
  toLogicTree,
  treeMenu,
} from "../../src/index";
import { rungShape } from "../support/treeShape";
import { deepFreeze, el, program, rung } from "../support/build";

const labels = (entries: MenuEntry[]) =>
  entries.map((e) =>
    e.kind === "separator" ? "—" : e.kind === "heading" ? `# ${e.label} | ${e.detail ?? ""}` : e.label,
  );
const entry = (entries: MenuEntry[], label: string) => {
  const found = entries.find((e) => e.kind === "item" && e.label === label);
  if (!found || found.kind !== "item") throw new Error(`no item ${label}`);
  return found;
};
const noop = () => undefined;

describe("menu and popover placement", () => {
  const window = { width: 960, height: 600 };
  it.each([
    { name: "room enough: at the pointer", pointer: { x: 100, y: 80 }, spot: { left: 100, top: 80 } },
    {
      name: "bottom right corner: 8 px inside",
      pointer: { x: 955, y: 598 },
      spot: { left: 960 - 216 - 8, top: 600 - 300 - 8 },
    },
    { name: "negative pointer: the margin", pointer: { x: -20, y: -5 }, spot: { left: 8, top: 8 } },
  ])("a menu, $name", ({ pointer, spot }) => {
    expect(placeMenu(pointer, { width: 216, height: 300 }, window)).toEqual(spot);
  });

  it("a menu taller than the window starts at the margin", () => {
    expect(placeMenu({ x: 10, y: 500 }, { width: 216, height: 700 }, window).top).toBe(8);
  });

  it.each([
    { name: "fits below", anchor: { left: 400, top: 100, width: 74, height: 66 }, spot: { left: 287, top: 174 } },
    {
      name: "no room below: above",
      anchor: { left: 400, top: 450, width: 74, height: 66 },
      spot: { left: 287, top: 242 },
    },
    {
      name: "at the right edge",
      anchor: { left: 930, top: 100, width: 20, height: 20 },
      spot: { left: 650, top: 128 },
    },
    {
      name: "no room above either: below",
      anchor: { left: 400, top: 5, width: 74, height: 580 },
      spot: { left: 287, top: 593 },
    },
  ])("a 300 × 200 popover, $name", ({ anchor, spot }) => {
    expect(placePopover(anchor, { width: 300, height: 200 }, window)).toEqual(spot);
  });

  it.each([
    { side: "top", anchor: { left: 100, top: 300, width: 40, height: 30 }, spot: { left: 20, top: 212 } },
    { side: "bottom", anchor: { left: 100, top: 300, width: 40, height: 30 }, spot: { left: 20, top: 338 } },
    { side: "left", anchor: { left: 500, top: 300, width: 40, height: 30 }, spot: { left: 292, top: 275 } },
    { side: "right", anchor: { left: 500, top: 300, width: 40, height: 30 }, spot: { left: 548, top: 275 } },
    // No room above: kept inside it would cover its control, so it goes below.
    { side: "top", anchor: { left: 2, top: 20, width: 40, height: 30 }, spot: { left: 8, top: 58 } },
    // No room on the right: it goes to the left, still 8 px inside the bottom.
    { side: "right", anchor: { left: 900, top: 580, width: 40, height: 20 }, spot: { left: 692, top: 512 } },
    // No room either side of a tall control: clear of it along the axis, even past the window's edge.
    { side: "top", anchor: { left: 300, top: 40, width: 40, height: 540 }, spot: { left: 220, top: -48 } },
  ] as const)("a 200 × 80 tip at the $side, never over its control", ({ side, anchor, spot }) => {
    expect(placeTip(anchor, { width: 200, height: 80 }, side, window)).toEqual(spot);
  });

  it("a popover without its anchor is centred a third of the free height down", () => {
    expect(placePopover(null, { width: 300, height: 300 }, window)).toEqual({ left: 330, top: 100 });
  });
});

const seeded = () =>
  deepFreeze(
    normaliseLoaded(
      program(
        [],
        [
          rung("r1", [[el("a", "XIC", "A"), el("b", "XIC", "B")], [el("c", "XIO", "C")]], [el("m", "OTE", "Motor")], {
            comment: "Pump",
          }),
          rung("r2", [[el("d", "XIC", "D")]], []),
        ],
      ),
    ),
  );
const rungs = (p: ReturnType<typeof seeded>) => routinesOf(p)[0]!.rungs;

describe("context menus", () => {
  it("an instruction's menu: heading with its details, copy and paste, inserts beside it, delete", () => {
    const act = { edit: vi.fn(), copy: noop, cut: noop, paste: noop, addCoil: vi.fn(), insert: vi.fn(), remove: noop };
    const menu = instructionMenu(el("t", "EQU", "Speed", { operand: "10" }), false, 3, undefined, act);
    expect(labels(menu)).toEqual([
      "# Equal · EQU | Speed · with 10 · Network 3",
      "Edit…",
      "Copy",
      "Cut",
      "Paste",
      "—",
      "Insert Examine On before",
      "Insert Examine Off before",
      "Insert One Shot before",
      "Insert Examine On after",
      "Insert Examine Off after",
      "Insert One Shot after",
      "—",
      "Delete this instruction",
    ]);
    expect(entry(menu, "Paste").disabled).toBe(true);
    expect(entry(menu, "Delete this instruction").danger).toBe(true);
    entry(menu, "Insert One Shot after").onClick();
    expect(act.insert).toHaveBeenCalledWith("ONS", "after");
  });

  it("a coil's menu offers coils, and a timer coil shows its preset", () => {
    const act = { edit: noop, copy: noop, cut: noop, paste: noop, addCoil: vi.fn(), insert: noop, remove: noop };
    const clip = { kind: "rung", rung: rung("x", [], []) } as const;
    const menu = instructionMenu(el("t", "TON", "", { preset: 5000 }), true, 1, clip, act);
    expect(labels(menu)[0]).toBe("# Timer On · TON | no tag · preset 5000 · Network 1");
    expect(labels(menu).slice(6, 10)).toEqual([
      "Add Coil coil",
      "Add Latch coil",
      "Add Unlatch coil",
      "Add Timer On coil",
    ]);
    expect(entry(menu, "Paste").disabled).toBeFalsy();
    expect(labels(menu).at(-1)).toBe("Delete this coil");
    entry(menu, "Add Latch coil").onClick();
    expect(act.addCoil).toHaveBeenCalledWith("OTL");
  });

  it.each([
    { clip: undefined, paste: "Paste", disabled: true },
    { clip: { kind: "rung", rung: rung("x", [], []) } as const, paste: "Paste network below", disabled: false },
    {
      clip: { kind: "element", element: el("q", "XIC"), isOutput: false } as const,
      paste: "Paste instruction here",
      disabled: false,
    },
  ])("a network's menu pastes as $paste", ({ clip, paste, disabled }) => {
    const r1 = rungs(seeded())[0]!;
    const act = {
      cut: noop,
      copy: noop,
      paste: noop,
      duplicate: noop,
      append: noop,
      addCoil: noop,
      addBelow: noop,
      moveUp: noop,
      moveDown: noop,
      remove: noop,
    };
    const menu = networkMenu(r1, 0, 2, clip, act);
    expect(labels(menu)[0]).toBe("# Network 1, Pump | 3 instructions · 1 coil");
    expect(entry(menu, paste).disabled ?? false).toBe(disabled);
    expect(entry(menu, "Move up").disabled).toBe(true);
    expect(entry(menu, "Move down").disabled).toBe(false);
    expect(labels(menu)).toContain("Add Examine Off to this network");
    expect(labels(menu)).toContain("Add Timer On coil");
    expect(labels(networkMenu(rung("e", [], []), 1, 2, clip, act))[0]).toBe("# Network 2 | 0 instructions · 0 coils");
    expect(entry(networkMenu(r1, 1, 2, clip, act), "Move down").disabled).toBe(true);
  });

  it("branch, routine, routine row and tree menus count in the singular and plural", () => {
    expect(labels(branchMenu(1, 1, { dissolve: noop, remove: noop, addLeg: noop }))).toEqual([
      "# Branch | 1 leg · 1 instruction inside",
      "Remove the branch, keep the contacts",
      "Delete the branch and its 1 instruction",
      "—",
      "Add a leg to this branch",
    ]);
    expect(labels(branchMenu(2, 3, { dissolve: noop, remove: noop, addLeg: noop }))[2]).toBe(
      "Delete the branch and its 3 instructions",
    );
    const routine = routineMenu("", 1, { kind: "rung", rung: rung("x", [], []) }, { addNetwork: noop, paste: noop });
    expect(labels(routine)).toEqual(["# Main | 1 network", "Add a network", "Paste network at the end"]);
    expect(entry(routineMenu("Fill", 0, undefined, { addNetwork: noop, paste: noop }), "Paste").disabled).toBe(true);
    const rowAct = { open: noop, addNetwork: noop, rename: noop, remove: noop };
    expect(labels(routineRowMenu("Main", 2, true, rowAct))[0]).toBe("# Main | 2 networks · entry point");
    expect(entry(routineRowMenu("Main", 2, true, rowAct), "Delete this routine").disabled).toBe(true);
    expect(entry(routineRowMenu("Fill", 0, false, rowAct), "Delete this routine").disabled).toBe(false);
    const tree = treeMenu("", 1, 4, { addRoutine: noop, openTags: noop, save: noop });
    expect(labels(tree)).toEqual([
      "# Untitled project | 1 routine · 4 networks",
      "Add a routine",
      "Open the tag table",
      "—",
      "Save now",
      "Export as PDF",
    ]);
    expect(entry(tree, "Export as PDF").disabled).toBe(true);
  });

  it("deleting a branch asks first only with more than two instructions inside", () => {
    expect(branchDeleteConfirm([el("a", "XIC", "A"), el("b", "ONS")])).toBeNull();
    expect(branchDeleteConfirm([el("a", "XIC", "A"), el("b", "ONS"), el("c", "XIO", "C")])).toEqual({
      title: "Delete 3 instructions?",
      body: 'Everything inside this branch goes with it: A, ONS, C. To keep them, use "Remove the branch, keep the contacts" instead.',
      confirmLabel: "Delete 3",
      danger: true,
    });
  });
});

describe("menu edits on a network stored as plain legs", () => {
  const branchId = (p: ReturnType<typeof seeded>) => {
    const tree = toLogicTree(rungs(p)[0]!);
    return tree.kind === "series" ? tree.children[0]!.id : "";
  };

  it("inserts before and after an instruction inside a leg", () => {
    const start = seeded();
    const before = insertBeside(start, initialEditing, "r1", "b", "XIO", "before");
    expect(rungShape(rungs(before.program)[0])).toBe("[A XIO B | C]");
    const after = insertBeside(start, initialEditing, "r1", "c", "ONS", "after");
    expect(rungShape(rungs(after.program)[0])).toBe("[A B | C ONS]");
    expect(insertBeside(start, initialEditing, "r1", "nope", "XIC", "after").program).toBe(start);
  });

  it("appends to the top series, adds a leg, dissolves a branch without any edit first", () => {
    const start = seeded();
    expect(rungShape(rungs(appendToNetwork(start, initialEditing, "r1", "XIO").program)[0])).toBe("[A B | C] XIO");
    const id = branchId(start);
    expect(rungShape(rungs(addLegToBranch(start, initialEditing, "r1", id).program)[0])).toBe("[A B | C | ]");
    const dissolved = dissolveBranchById(start, { ...initialEditing, selection: [id] }, "r1", id);
    expect(rungShape(rungs(dissolved.program)[0])).toBe("A B C");
    expect(dissolved.editing.selection).toEqual([]);
    expect(addLegToBranch(start, initialEditing, "r1", "a").program).toBe(start);
  });

  it("adds an empty network right below another one", () => {
    const next = addNetworkBelow(seeded(), initialEditing, "r1").program;
    expect(
      rungs(next)
        .map((r) => r.id)
        .filter((id) => id === "r1" || id === "r2"),
    ).toEqual(["r1", "r2"]);
    expect(rungs(next)).toHaveLength(3);
    expect(rungs(next)[1]!.id).not.toMatch(/^r[12]$/);
    expect(rungShape(rungs(next)[1])).toBe("");
  });
});

describe("routine tabs", () => {
  const three = () =>
    normaliseLoaded(
      program([], [], {
        routines: [
          { id: "main", name: "Main", rungs: [] },
          { id: "fill", name: "Fill", rungs: [] },
          { id: "drain", name: "Drain", rungs: [] },
        ],
      }),
    );
  const ids = (p: ReturnType<typeof three>, e: typeof initialEditing) => routineTabs(p, e).map((r) => r.id);

  it("shows the open routines and the first, in program order, without popped-out ones", () => {
    const p = three();
    expect(ids(p, { ...initialEditing, openTabs: ["drain", "fill"] })).toEqual(["main", "fill", "drain"]);
    expect(ids(p, { ...initialEditing, openTabs: ["drain", "fill"], poppedOut: ["fill"] })).toEqual(["main", "drain"]);
  });

  it("a routine just added is active and has its tab, which it keeps once another tab is active", () => {
    const added = addRoutine(three(), initialEditing);
    const id = added.editing.activeRoutineId!;
    expect(ids(added.program, added.editing)).toEqual(["main", id]);
    const closed = closeTab(added.program, { ...added.editing, openTabs: ["fill"] }, "fill");
    expect(closed).toMatchObject({ openTabs: [id], activeRoutineId: id });
    expect(ids(added.program, { ...closed, activeRoutineId: "main" })).toEqual(["main", id]);
  });

  it("closing the active tab activates the one now at its place, or the last; the first cannot close", () => {
    const p = three();
    const open = { ...initialEditing, openTabs: ["fill", "drain"], activeRoutineId: "fill" };
    expect(closeTab(p, open, "fill")).toMatchObject({ openTabs: ["drain"], activeRoutineId: "drain" });
    expect(closeTab(p, { ...open, activeRoutineId: "drain" }, "drain")).toMatchObject({
      openTabs: ["fill"],
      activeRoutineId: "fill",
    });
    expect(closeTab(p, { ...open, activeRoutineId: "main" }, "drain").activeRoutineId).toBe("main");
    expect(closeTab(p, open, "main")).toBe(open);
  });
});
