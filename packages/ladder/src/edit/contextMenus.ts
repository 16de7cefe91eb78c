// What each context menu of the editor lists, in order, with its words.

import { elementsOf } from "../model/logicNode";
import { instructionByType } from "../model/instructions";
import type { LadderElement, Rung } from "../model/program";
import { toLogicTree } from "../model/toLogicTree";
import type { ClipboardItem } from "./editingState";
import type { Beside } from "./menuEdits";

export type MenuEntry =
  | { readonly kind: "heading"; readonly label: string; readonly detail?: string }
  | { readonly kind: "separator" }
  | {
      readonly kind: "item";
      readonly label: string;
      readonly hint?: string;
      readonly disabled?: boolean;
      readonly danger?: boolean;
      readonly onClick: () => void;
    };

/** "1 network", "2 networks". */
export const counted = (n: number, word: string) => `${n} ${word}${n === 1 ? "" : "s"}`;

const labelOf = (type: string) => instructionByType(type)?.label ?? type;
const contacts = ["XIC", "XIO", "ONS"] as const;
const coils = ["OTE", "OTL", "OTU", "TON"] as const;
const separator: MenuEntry = { kind: "separator" };
const heading = (label: string, detail?: string): MenuEntry => ({ kind: "heading", label, detail });
const item = (label: string, onClick: () => void, extra: Partial<Omit<MenuEntry & { kind: "item" }, "kind">> = {}) =>
  ({ kind: "item", label, onClick, ...extra }) as MenuEntry;

export interface InstructionMenuActions {
  edit: () => void;
  copy: () => void;
  cut: () => void;
  paste: () => void;
  addCoil: (type: string) => void;
  insert: (type: string, side: Beside) => void;
  remove: () => void;
}

/** The menu of an instruction or a coil. */
export function instructionMenu(
  element: LadderElement,
  isOutput: boolean,
  networkNumber: number,
  clipboard: ClipboardItem | undefined,
  act: InstructionMenuActions,
): MenuEntry[] {
  const detail = [
    element.tag || "no tag",
    ...(element.preset !== undefined ? [`preset ${element.preset}`] : []),
    ...(element.operand ? [`with ${element.operand}`] : []),
    ...(element.dest ? [`into ${element.dest}`] : []),
    `Network ${networkNumber}`,
  ].join(" · ");
  const adds = isOutput
    ? coils.map((type) => item(`Add ${labelOf(type)} coil`, () => act.addCoil(type), { hint: type }))
    : [
        ...contacts.map((type) => item(`Insert ${labelOf(type)} before`, () => act.insert(type, "before"))),
        ...contacts.map((type) => item(`Insert ${labelOf(type)} after`, () => act.insert(type, "after"))),
      ];
  return [
    heading(`${labelOf(element.type)} · ${element.type}`, detail),
    item("Edit…", act.edit, { hint: "double-click" }),
    item("Copy", act.copy, { hint: "Ctrl+C" }),
    item("Cut", act.cut, { hint: "Ctrl+X" }),
    item("Paste", act.paste, { hint: "Ctrl+V", disabled: clipboard === undefined }),
    separator,
    ...adds,
    separator,
    item(isOutput ? "Delete this coil" : "Delete this instruction", act.remove, { danger: true }),
  ];
}

export interface NetworkMenuActions {
  cut: () => void;
  copy: () => void;
  paste: () => void;
  duplicate: () => void;
  append: (type: string) => void;
  addCoil: (type: string) => void;
  addBelow: () => void;
  moveUp: () => void;
  moveDown: () => void;
  remove: () => void;
}

/** The menu of a network's title bar; `index` counts from 0 among `count` networks. */
export function networkMenu(
  rung: Rung,
  index: number,
  count: number,
  clipboard: ClipboardItem | undefined,
  act: NetworkMenuActions,
): MenuEntry[] {
  const instructions = elementsOf(toLogicTree(rung)).length;
  const pasteLabel =
    clipboard?.kind === "rung" ? "Paste network below" : clipboard ? "Paste instruction here" : "Paste";
  return [
    heading(
      `Network ${index + 1}${rung.comment ? `, ${rung.comment}` : ""}`,
      `${counted(instructions, "instruction")} · ${counted(rung.outputs.length, "coil")}`,
    ),
    item("Cut", act.cut, { hint: "Ctrl+X" }),
    item("Copy", act.copy, { hint: "Ctrl+C" }),
    item(pasteLabel, act.paste, { hint: "Ctrl+V", disabled: clipboard === undefined }),
    item("Duplicate", act.duplicate, { hint: "Ctrl+D" }),
    separator,
    ...contacts.map((type) => item(`Add ${labelOf(type)} to this network`, () => act.append(type), { hint: type })),
    ...coils.map((type) => item(`Add ${labelOf(type)} coil`, () => act.addCoil(type), { hint: type })),
    separator,
    item("Add a network below", act.addBelow),
    item("Move up", act.moveUp, { disabled: index === 0 }),
    item("Move down", act.moveDown, { disabled: index >= count - 1 }),
    separator,
    item("Delete this network", act.remove, { danger: true }),
  ];
}

export interface BranchMenuActions {
  dissolve: () => void;
  remove: () => void;
  addLeg: () => void;
}

/** The menu of a branch with its legs and the instructions inside it. */
export function branchMenu(legs: number, inside: number, act: BranchMenuActions): MenuEntry[] {
  return [
    heading("Branch", `${counted(legs, "leg")} · ${counted(inside, "instruction")} inside`),
    item("Remove the branch, keep the contacts", act.dissolve, { hint: "Del" }),
    item(`Delete the branch and its ${counted(inside, "instruction")}`, act.remove, { danger: true }),
    separator,
    item("Add a leg to this branch", act.addLeg),
  ];
}

/**
 * The question before a branch goes with more than two instructions inside; none
 * for two or fewer, which go at once.
 */
export function branchDeleteConfirm(inside: readonly { type: string; tag: string }[]) {
  if (inside.length <= 2) return null;
  const names = inside.map((el) => el.tag || el.type).join(", ");
  return {
    title: `Delete ${inside.length} instructions?`,
    body: `Everything inside this branch goes with it: ${names}. To keep them, use "Remove the branch, keep the contacts" instead.`,
    confirmLabel: `Delete ${inside.length}`,
    danger: true,
  };
}

/** The log line after a branch went with what was inside it. */
export const branchDeletedLog = (inside: number) => `Branch deleted with ${counted(inside, "instruction")}.`;

/** The menu of an empty routine's placeholder or of a routine window's background. */
export function routineMenu(
  name: string,
  networks: number,
  clipboard: ClipboardItem | undefined,
  act: { addNetwork: () => void; paste: () => void },
): MenuEntry[] {
  return [
    heading(name || "Main", counted(networks, "network")),
    item("Add a network", act.addNetwork),
    clipboard?.kind === "rung"
      ? item("Paste network at the end", act.paste)
      : item("Paste", act.paste, { disabled: clipboard === undefined }),
  ];
}

/** The menu of a routine's row in the project tree; the first routine is the entry point. */
export function routineRowMenu(
  name: string,
  networks: number,
  first: boolean,
  act: { open: () => void; addNetwork: () => void; rename: () => void; remove: () => void },
): MenuEntry[] {
  return [
    heading(name, `${counted(networks, "network")}${first ? " · entry point" : ""}`),
    item("Open", act.open),
    item("Add a network", act.addNetwork),
    separator,
    item("Rename…", act.rename),
    item("Delete this routine", act.remove, { danger: true, disabled: first }),
  ];
}

/** The menu of the project tree's background; without a PDF export its item is disabled. */
export function treeMenu(
  projectName: string,
  routines: number,
  networks: number,
  act: { addRoutine: () => void; openTags: () => void; save: () => void; exportPdf?: () => void },
): MenuEntry[] {
  return [
    heading(projectName || "Untitled project", `${counted(routines, "routine")} · ${networks} networks`),
    item("Add a routine", act.addRoutine),
    item("Open the tag table", act.openTags),
    separator,
    item("Save now", act.save, { hint: "Ctrl+S" }),
    item("Export as PDF", act.exportPdf ?? (() => undefined), { disabled: act.exportPdf === undefined }),
  ];
}
