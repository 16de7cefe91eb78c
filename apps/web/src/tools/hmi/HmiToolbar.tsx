// The designer's toolbar, on one row: name, screen, size, Run and the alarm count on the
// left; the tag count, Assist, Setup, zoom, view mode and Save on the right. The file
// actions live in the File menu only. In a narrow window the texts shorten and the
// worded buttons turn into icons that keep their names, so nothing wraps over the glass;
// narrower still, the row scrolls sideways rather than wrap.
import { presetForSize, type HmiScreen } from "@kirv/hmi";
import { Bell, Save, Settings2, Sparkles, type LucideIcon } from "lucide-react";
import type { ReactNode } from "react";
import { ViewModeButton, type MenuItem, type ViewModeState } from "../../workbench";
import { joinClasses } from "../../ui/joinClasses";
import { ZOOM_LEVELS, type Zoom } from "./core/zoom";

const TOOL = "shrink-0 whitespace-nowrap rounded border border-ink-200 px-2 py-0.5 text-xs disabled:opacity-50";
// A toolbar narrower than 56rem (the 4xl container size; a 960 px window with the sidebar open)
// shows the worded buttons' icons in place of their words.
const NARROW_ICON = "hidden @max-4xl:inline";
const NARROW_HIDE = "@max-4xl:hidden";
const TEXT = "min-w-0 truncate text-xs text-ink-500";

export interface HmiToolbarProps {
  readonly name: string;
  readonly onName: (name: string) => void;
  readonly screens: readonly Pick<HmiScreen, "id" | "name">[];
  readonly screen: Pick<HmiScreen, "id" | "size"> | undefined;
  readonly onScreen: (id: string) => void;
  readonly running: boolean;
  /** Outstanding and unacknowledged alarms, shown while running. */
  readonly alarms: { readonly outstanding: number; readonly unacked: number };
  /** The controller's tag count, or null without a program. */
  readonly tagCount: number | null;
  readonly projectName: string | null;
  readonly zoom: Zoom;
  readonly fit: number;
  readonly onZoom: (zoom: Zoom) => void;
  readonly view: ViewModeState;
  /** A command of the designer's action table, as the toolbar shows it: Run, Assist, Setup, zoom, Save. */
  readonly action: (id: string) => MenuItem;
}

/** A worded button that shows only its icon when the toolbar is narrow; its name stays the word. */
function WordButton({ action, icon: Icon }: { action: MenuItem; icon: LucideIcon }) {
  return (
    <button
      type="button"
      className={joinClasses(TOOL, "@max-4xl:px-1.5")}
      aria-label={action.label}
      aria-pressed={action.checked}
      title={action.label}
      disabled={action.disabled}
      onClick={action.onSelect}
    >
      <Icon size={13} aria-hidden className={NARROW_ICON} />
      <span className={NARROW_HIDE}>{action.label}</span>
    </button>
  );
}

function Text({ title, className, children }: { title: string; className?: string; children: ReactNode }) {
  return (
    <span title={title} className={joinClasses(TEXT, className)}>
      {children}
    </span>
  );
}

export function HmiToolbar(p: HmiToolbarProps) {
  const preset = p.screen ? presetForSize(p.screen.size) : undefined;
  const size = p.screen ? `${p.screen.size.width}×${p.screen.size.height}` : null;
  const presetLabel = preset ? ` · ${preset.label}` : "";
  const alarms =
    `${p.alarms.outstanding} alarm${p.alarms.outstanding === 1 ? "" : "s"}` +
    (p.alarms.unacked > 0 ? `, ${p.alarms.unacked} unacknowledged` : "");
  const tags = `${p.tagCount ?? 0} PLC tags` + (p.projectName ? ` · ${p.projectName}` : "");
  const run = p.action("run");
  const zoomOut = p.action("zoomOut");
  const zoomIn = p.action("zoomIn");
  return (
    <div
      role="toolbar"
      aria-label="Designer tools"
      className="@container flex shrink-0 flex-nowrap items-center gap-1.5 overflow-x-auto border-b border-ink-100 px-2 py-1 @max-4xl:gap-1"
    >
      <input
        aria-label="Application name"
        className="w-40 min-w-16 rounded border border-ink-200 px-1 text-sm @max-4xl:w-32"
        value={p.name}
        onChange={(e) => p.onName(e.target.value)}
      />
      <select
        aria-label="Screen"
        className="max-w-40 shrink-0 text-xs"
        value={p.screen?.id ?? ""}
        onChange={(e) => p.onScreen(e.target.value)}
      >
        {p.screens.map((s) => (
          <option key={s.id} value={s.id}>
            {s.name}
          </option>
        ))}
      </select>
      {size !== null && (
        <Text title={size + presetLabel} className="shrink-0">
          {size}
          <span className={NARROW_HIDE}>{presetLabel}</span>
        </Text>
      )}
      <button
        type="button"
        className={TOOL}
        disabled={run.disabled}
        title={run.disabled ? "This project has no ladder program to run against." : undefined}
        onClick={run.onSelect}
      >
        {run.label}
      </button>
      {p.running && (
        <Text title={alarms} className="shrink-0 text-ink-900">
          <span data-testid="alarm-count">
            <Bell size={12} className="mr-1 inline" aria-hidden />
            {alarms}
          </span>
        </Text>
      )}
      <Text title={tags} className="ml-auto">
        {tags}
      </Text>
      <WordButton action={p.action("panel:assist")} icon={Sparkles} />
      <WordButton action={p.action("setup")} icon={Settings2} />
      <button type="button" className={TOOL} aria-label={zoomOut.label} onClick={zoomOut.onSelect}>
        −
      </button>
      <button type="button" className={TOOL} aria-label={zoomIn.label} onClick={zoomIn.onSelect}>
        +
      </button>
      <select
        aria-label="Zoom"
        className="shrink-0 text-xs"
        value={String(p.zoom)}
        onChange={(e) => p.onZoom(e.target.value === "fit" ? "fit" : Number(e.target.value))}
      >
        <option value="fit">Fit · {Math.round(p.fit * 100)}%</option>
        {ZOOM_LEVELS.map((l) => (
          <option key={l} value={String(l)}>
            {Math.round(l * 100)}%
          </option>
        ))}
      </select>
      <ViewModeButton view={p.view} className="shrink-0" labelClassName={NARROW_HIDE} />
      <WordButton action={p.action("save")} icon={Save} />
    </div>
  );
}
