// The layout of one tool's dock of side panels, kept in local storage under the tool's
// key. A stored layout is always made valid against the panel definitions on load:
// unknown panels are dropped, sizes held within bounds, sides kept only when allowed.

export type DockSide = "left" | "right" | "bottom";

export interface PanelDef {
  id: string;
  title: string;
  side: DockSide;
  size: number;
  min: number;
  max: number;
  blurb: string;
  sides?: DockSide[];
  defaultOpen?: boolean;
}

export interface PanelLayout {
  open: boolean;
  size: number;
  side?: DockSide;
}

export type DockLayout = Record<string, PanelLayout>;

export interface Dock {
  panels: readonly PanelDef[];
  def(id: string): PanelDef | undefined;
  defaults: DockLayout;
  load(): DockLayout;
  save(layout: DockLayout): void;
  sideOf(layout: DockLayout, id: string): DockSide;
  nextSide(layout: DockLayout, id: string): DockSide | null;
  clampSize(id: string, size: number): number;
  isMoved(layout: DockLayout): boolean;
}

const clamp = (value: number, min: number, max: number) => Math.min(max, Math.max(min, value));

function allowedSides(def: PanelDef): DockSide[] {
  return def.sides && def.sides.length > 0 ? def.sides : [def.side];
}

function defaultLayout(panels: readonly PanelDef[]): DockLayout {
  const layout: DockLayout = {};
  for (const def of panels) layout[def.id] = { open: def.defaultOpen ?? true, size: def.size };
  return layout;
}

function copy(layout: DockLayout): DockLayout {
  const out: DockLayout = {};
  for (const [id, entry] of Object.entries(layout)) out[id] = { ...entry };
  return out;
}

function readStored(storageKey: string): Record<string, unknown> | null {
  try {
    const text = localStorage.getItem(storageKey);
    if (text === null) return null;
    const parsed: unknown = JSON.parse(text);
    return parsed !== null && typeof parsed === "object" && !Array.isArray(parsed)
      ? (parsed as Record<string, unknown>)
      : {};
  } catch {
    return null;
  }
}

/** Makes a layout read from storage valid against the definitions. */
export function validLayout(panels: readonly PanelDef[], stored: Record<string, unknown>): DockLayout {
  const layout: DockLayout = {};
  for (const def of panels) {
    const raw = stored[def.id];
    const entry = raw !== null && typeof raw === "object" ? (raw as Record<string, unknown>) : {};
    const open = typeof entry.open === "boolean" ? entry.open : (def.defaultOpen ?? true);
    const size =
      typeof entry.size === "number" && Number.isFinite(entry.size) ? clamp(entry.size, def.min, def.max) : def.size;
    const next: PanelLayout = { open, size };
    if (typeof entry.side === "string" && allowedSides(def).includes(entry.side as DockSide)) {
      next.side = entry.side as DockSide;
    }
    layout[def.id] = next;
  }
  return layout;
}

export function createDock(panels: readonly PanelDef[], storageKey: string): Dock {
  const byId = new Map(panels.map((def) => [def.id, def]));
  const defaults = defaultLayout(panels);

  const sideOf = (layout: DockLayout, id: string): DockSide => {
    const def = byId.get(id);
    const side = layout[id]?.side;
    if (!def) return side ?? "left";
    return side && allowedSides(def).includes(side) ? side : def.side;
  };

  return {
    panels,
    def: (id) => byId.get(id),
    defaults,
    load() {
      const stored = readStored(storageKey);
      return stored === null ? copy(defaults) : validLayout(panels, stored);
    },
    save(layout) {
      try {
        localStorage.setItem(storageKey, JSON.stringify(layout));
      } catch {
        // A full or refused storage only loses the layout.
      }
    },
    sideOf,
    nextSide(layout, id) {
      const def = byId.get(id);
      if (!def) return null;
      const sides = allowedSides(def);
      if (sides.length < 2) return null;
      const at = sides.indexOf(sideOf(layout, id));
      return sides[(at + 1) % sides.length] ?? null;
    },
    clampSize(id, size) {
      const def = byId.get(id);
      return def ? clamp(Math.round(size), def.min, def.max) : size;
    },
    isMoved(layout) {
      return panels.some((def) => {
        const entry = layout[def.id];
        const base = defaults[def.id]!;
        return entry?.open !== base.open || entry?.size !== base.size || sideOf(layout, def.id) !== def.side;
      });
    },
  };
}

/** A panel counts as closed when its entry is missing or not open. */
export function isClosed(layout: DockLayout, id: string): boolean {
  return layout[id]?.open !== true;
}

/** The layout with one panel's entry changed; other entries are kept as they are. */
export function updatePanel(layout: DockLayout, dock: Dock, id: string, change: Partial<PanelLayout>): DockLayout {
  const base = layout[id] ?? dock.defaults[id] ?? { open: true, size: dock.def(id)?.size ?? 0 };
  return { ...layout, [id]: { ...base, ...change } };
}
