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
import { actionEnabled, actionLabel, perform } from "../../workbench";
import { joinClasses } from "../../ui/joinClasses";
import { cadActions } from "./actions/cadActions";
import type { CadActionContext } from "./actions/context";
import { toolAction } from "./actions/modifyActions";
import { cadTools, toolTooltip, type CadTool, type ToolInfo } from "./core/tools";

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

// A button of one action: its label, whether it applies, and what it does, from the table.
function ActionButton({ ctx, id, icon: Icon }: { ctx: CadActionContext; id: string; icon: LucideIcon }) {
  const action = cadActions.get(id);
  if (!action) throw new Error(`There is no action "${id}".`);
  const label = actionLabel(action, ctx);
  return (
    <button
      type="button"
      aria-label={label}
      title={label}
      disabled={!actionEnabled(action, ctx)}
      className={joinClasses(button, "hover:bg-ink-100")}
      onClick={() => perform(cadActions, id, ctx)}
    >
      <Icon size={13} aria-hidden />
    </button>
  );
}

// A snapping toggle: the bar's own short face, with the table's action behind it.
function Toggle(props: { ctx: CadActionContext; id: string; label: string; title: string; on: boolean }) {
  return (
    <button
      type="button"
      title={props.title}
      aria-pressed={props.on}
      className={joinClasses(button, props.on ? "bg-[#2C9A9E]/15 text-[#1F6F72]" : "text-ink-500 hover:bg-ink-100")}
      onClick={() => perform(cadActions, props.id, props.ctx)}
    >
      {props.label}
    </button>
  );
}

export function CadToolbar({ ctx }: { ctx: CadActionContext }) {
  const s = ctx.s;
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
              const id = toolAction(t.id);
              return (
                <button
                  key={t.id}
                  type="button"
                  aria-label={actionLabel(cadActions.get(id)!, ctx)}
                  title={toolTooltip(t)}
                  aria-pressed={s.tool === t.id}
                  className={joinClasses(button, s.tool === t.id ? "bg-ink-700 text-white" : "hover:bg-ink-100")}
                  onClick={() => perform(cadActions, id, ctx)}
                >
                  <Icon size={14} aria-hidden />
                </button>
              );
            })}
          <Divider />
        </Fragment>
      ))}
      <ActionButton ctx={ctx} id="undo" icon={Undo2} />
      <ActionButton ctx={ctx} id="redo" icon={Redo2} />
      <ActionButton ctx={ctx} id="erase" icon={Trash2} />
      <Divider />
      <ActionButton ctx={ctx} id="zoomIn" icon={ZoomIn} />
      <ActionButton ctx={ctx} id="zoomOut" icon={ZoomOut} />
      <Divider />
      <Toggle ctx={ctx} id="toggleGrid" label="10mm grid" title="Snap to the grid" on={s.gridSnap} />
      <Toggle
        ctx={ctx}
        id="toggleObjectSnap"
        label="Object"
        title="Snap to existing geometry: endpoints, midpoints, centres"
        on={s.objectSnap}
      />
      <Toggle
        ctx={ctx}
        id="toggleOrtho"
        label={`Ortho ${s.angleStep}`}
        title={`Constrain to ${s.angleStep} degree steps from the last point`}
        on={s.ortho}
      />
    </div>
  );
}
