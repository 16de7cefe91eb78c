// A tool's actions, written once: the menu bar, the toolbar, the keys and the context
// menus all read the same table, so a label, a key or a rule for when it applies has
// one home. `C` is what the tool hands the table when asked: its state and its commands.
import type { MenuItem } from "../MenuBar";

export interface Action<C> {
  readonly id: string;
  readonly label: string | ((ctx: C) => string);
  /** Key chords that run it ("Ctrl+Z", "Ctrl+Shift+Z", "Delete", "A"); the first is shown in menus. */
  readonly keys?: readonly string[];
  /** Shown in menus in place of the first key (for a chord the table does not handle itself). */
  readonly shortcut?: string;
  readonly enabled?: (ctx: C) => boolean;
  /** Set for actions that show a check mark. */
  readonly checked?: (ctx: C) => boolean;
  readonly perform: (ctx: C) => void;
}

export type ActionTable<C> = ReadonlyMap<string, Action<C>>;

/** The table of a tool's actions; an id written twice is a fault in the tool. */
export function defineActions<C>(actions: readonly Action<C>[]): ActionTable<C> {
  const table = new Map<string, Action<C>>();
  for (const action of actions) {
    if (table.has(action.id)) throw new Error(`The action "${action.id}" is written twice.`);
    table.set(action.id, action);
  }
  return table;
}

function find<C>(table: ActionTable<C>, id: string): Action<C> {
  const action = table.get(id);
  if (!action) throw new Error(`There is no action "${id}".`);
  return action;
}

export const actionLabel = <C>(action: Action<C>, ctx: C): string =>
  typeof action.label === "function" ? action.label(ctx) : action.label;

export const actionEnabled = <C>(action: Action<C>, ctx: C): boolean => action.enabled?.(ctx) ?? true;

/** Runs an action by id when it applies; says whether it ran. */
export function perform<C>(table: ActionTable<C>, id: string, ctx: C): boolean {
  const action = find(table, id);
  if (!actionEnabled(action, ctx)) return false;
  action.perform(ctx);
  return true;
}

/** The menu item of an action; "|" before an id in `menuItems` puts a separator above it. */
export function menuItem<C>(table: ActionTable<C>, id: string, ctx: C, separator = false): MenuItem {
  const action = find(table, id);
  return {
    label: actionLabel(action, ctx),
    shortcut: action.shortcut ?? action.keys?.[0],
    separator: separator || undefined,
    disabled: !actionEnabled(action, ctx),
    checked: action.checked?.(ctx),
    onSelect: () => {
      if (actionEnabled(action, ctx)) action.perform(ctx);
    },
  };
}

export function menuItems<C>(table: ActionTable<C>, ids: readonly string[], ctx: C): MenuItem[] {
  const items: MenuItem[] = [];
  let separator = false;
  for (const id of ids) {
    if (id === "|") {
      separator = items.length > 0;
      continue;
    }
    items.push(menuItem(table, id, ctx, separator));
    separator = false;
  }
  return items;
}

export interface KeyPress {
  readonly key: string;
  readonly ctrlKey: boolean;
  readonly metaKey: boolean;
  readonly altKey: boolean;
  readonly shiftKey: boolean;
}

// A named key or a letter keeps Shift in its chord; a printed sign ("+", "?") already holds it.
const keepsShift = (key: string) => key.length > 1 || key.toLowerCase() !== key.toUpperCase();

const keyName = (key: string) => (key.length === 1 ? key.toUpperCase() : key);

/** The chord of a key press, as the tables write it: "Ctrl+Shift+Z", "Delete", "A", "Ctrl++". */
export function chordOf(press: KeyPress): string {
  const parts: string[] = [];
  if (press.ctrlKey || press.metaKey) parts.push("Ctrl");
  if (press.altKey) parts.push("Alt");
  if (press.shiftKey && keepsShift(press.key)) parts.push("Shift");
  parts.push(keyName(press.key));
  return parts.join("+");
}

function normalChord(chord: string): string {
  const plusKey = chord.endsWith("++") || chord === "+";
  const parts = plusKey ? [...chord.slice(0, -2).split("+").filter(Boolean), "+"] : chord.split("+");
  const key = parts.pop() ?? "";
  const mods = new Set(parts);
  return [...["Ctrl", "Alt", "Shift"].filter((m) => mods.has(m)), keyName(key)].join("+");
}

/**
 * The action a key press asks for, enabled or not, or null when no action holds the chord.
 * A chord the table does not hold is tried again without Alt, then without Shift, so
 * Ctrl+Shift+C still copies and Shift+Delete still deletes.
 */
export function actionForKey<C>(table: ActionTable<C>, press: KeyPress): Action<C> | null {
  // A keyboard event holds its keys on its prototype: copied into a plain press first.
  const { key, ctrlKey, metaKey, altKey, shiftKey } = press;
  const plain = { key, ctrlKey, metaKey, altKey, shiftKey };
  for (const tried of [plain, { ...plain, altKey: false }, { ...plain, altKey: false, shiftKey: false }]) {
    const chord = chordOf(tried);
    for (const action of table.values()) {
      if (action.keys?.some((k) => normalChord(k) === chord)) return action;
    }
  }
  return null;
}

/** Runs the action of a key press when it applies; says whether the press was taken. */
export function performKey<C>(table: ActionTable<C>, press: KeyPress, ctx: C): boolean {
  const action = actionForKey(table, press);
  if (!action || !actionEnabled(action, ctx)) return false;
  action.perform(ctx);
  return true;
}
