// The tool bar: the tools by group (icons, named by their labels), edit and zoom buttons, and the
// snapping toggles, wrapping onto a second line in a narrow window rather than hiding any.
import { Fragment } from "react";
import {
  ArrowRightToLine,
  BetweenHorizontalStart,
  Circle,
  Dot,
  DraftingCompass,
  Egg,
  Grid3x3,
  MessageSquareText,
  MousePointer2,
  RectangleHorizontal,
  Redo2,
  Ruler,
  RulerDimensionLine,
  Scissors,
  Slash,
  SquareRoundCorner,
  Trash2,
  Type,
  Undo2,
  Waypoints,
  ZoomIn,
  ZoomOut,
  type LucideIcon,
} from "lucide-react";
import { joinClasses } from "../../ui/joinClasses";
import { cadTools, toolTooltip, type CadTool, type ToolInfo } from "./core/tools";

export interface CadToolbarProps {
  tool: CadTool;
  onTool: (id: CadTool) => void;
  canUndo: boolean;
  canRedo: boolean;
  hasSelection: boolean;
  onUndo: () => void;
  onRedo: () => void;
  onDelete: () => void;
  onZoomIn: () => void;
  onZoomOut: () => void;
  gridSnap: boolean;
  objectSnap: boolean;
  ortho: boolean;
  angleStep: number;
  onGrid: () => void;
  onObjectSnap: () => void;
  onOrtho: () => void;
}

const TOOL_ICONS: Record<CadTool, LucideIcon> = {
  select: MousePointer2,
  line: Slash,
  polyline: Waypoints,
  rect: RectangleHorizontal,
  circle: Circle,
  arc: DraftingCompass,
  ellipse: Egg,
  point: Dot,
  hatch: Grid3x3,
  trim: Scissors,
  extend: ArrowRightToLine,
  offset: BetweenHorizontalStart,
  fillet: SquareRoundCorner,
  text: Type,
  dimension: RulerDimensionLine,
  leader: MessageSquareText,
  measure: Ruler,
};

const GROUPS: readonly ToolInfo["group"][] = ["Select", "Draw", "Modify", "Annotate"];
const button = "shrink-0 whitespace-nowrap rounded px-1.5 py-1 text-[11.5px] disabled:text-ink-300";
const Divider = () => <span aria-hidden className="mx-1 h-4 w-px shrink-0 bg-ink-200" />;

function IconButton(props: { label: string; icon: LucideIcon; disabled?: boolean; onClick: () => void }) {
  const Icon = props.icon;
  return (
    <button
      type="button"
      aria-label={props.label}
      title={props.label}
      disabled={props.disabled}
      className={joinClasses(button, "hover:bg-ink-100")}
      onClick={props.onClick}
    >
      <Icon size={13} aria-hidden />
    </button>
  );
}

function Toggle(props: { label: string; title: string; on: boolean; onClick: () => void }) {
  return (
    <button
      type="button"
      title={props.title}
      aria-pressed={props.on}
      className={joinClasses(button, props.on ? "bg-[#2C9A9E]/15 text-[#1F6F72]" : "text-ink-500 hover:bg-ink-100")}
      onClick={props.onClick}
    >
      {props.label}
    </button>
  );
}

export function CadToolbar(p: CadToolbarProps) {
  return (
    <div
      role="toolbar"
      aria-label="Tools"
      className="flex flex-wrap items-center gap-0.5 border-b border-ink-100 px-2 py-1"
    >
      {GROUPS.map((group) => (
        <Fragment key={group}>
          {cadTools
            .filter((t) => t.group === group)
            .map((t) => {
              const Icon = TOOL_ICONS[t.id];
              return (
                <button
                  key={t.id}
                  type="button"
                  aria-label={t.label}
                  title={toolTooltip(t)}
                  aria-pressed={p.tool === t.id}
                  className={joinClasses(button, p.tool === t.id ? "bg-ink-700 text-white" : "hover:bg-ink-100")}
                  onClick={() => p.onTool(t.id)}
                >
                  <Icon size={14} aria-hidden />
                </button>
              );
            })}
          <Divider />
        </Fragment>
      ))}
      <IconButton label="Undo" icon={Undo2} disabled={!p.canUndo} onClick={p.onUndo} />
      <IconButton label="Redo" icon={Redo2} disabled={!p.canRedo} onClick={p.onRedo} />
      <IconButton label="Delete" icon={Trash2} disabled={!p.hasSelection} onClick={p.onDelete} />
      <Divider />
      <IconButton label="Zoom in" icon={ZoomIn} onClick={p.onZoomIn} />
      <IconButton label="Zoom out" icon={ZoomOut} onClick={p.onZoomOut} />
      <Divider />
      <Toggle label="10mm grid" title="Snap to the grid" on={p.gridSnap} onClick={p.onGrid} />
      <Toggle
        label="Object"
        title="Snap to existing geometry: endpoints, midpoints, centres"
        on={p.objectSnap}
        onClick={p.onObjectSnap}
      />
      <Toggle
        label={`Ortho ${p.angleStep}`}
        title={`Constrain to ${p.angleStep} degree steps from the last point`}
        on={p.ortho}
        onClick={p.onOrtho}
      />
    </div>
  );
}
