// The Project panel: the program's routines, the tag table and the simulator as a
// tree. Right clicks open the routine's or the tree's menu.

import { type MouseEvent, type ReactNode, useState } from "react";
import { ChevronDown, ChevronRight, Pencil, Plus, Trash2 } from "lucide-react";
import type { LadderRoutine } from "@kirv/ladder";
import { joinClasses } from "../../ui/joinClasses";
import { PopOutButton } from "./layout/PopOutButton";
import type { MenuTarget } from "./actions/menuTarget";

export interface ProjectTreeProps {
  projectName: string;
  routines: readonly LadderRoutine[];
  activeId: string;
  tagCount: number;
  simulatorOpen: boolean;
  onOpen: (routineId: string) => void;
  onAdd: () => void;
  onRename: (routineId: string, name: string) => void;
  onDelete: (routineId: string) => void;
  onTags: () => void;
  onSimulator: () => void;
  onMenu: (event: MouseEvent, target: MenuTarget) => void;
  tagsFloating: boolean;
  onPopOutTags: () => void;
  onPopOutSimulator: () => void;
  /** What sits under the tree, such as the tag table. */
  children?: ReactNode;
}

const plural = (n: number, word: string) => `${n} ${word}${n === 1 ? "" : "s"}`;

function Group({ title, action, children }: { title: string; action?: ReactNode; children: ReactNode }) {
  const [open, setOpen] = useState(true);
  return (
    <div role="group" aria-label={title}>
      <div className="flex items-center px-1 py-0.5 text-[10.5px] font-semibold tracking-wider text-ink-500 uppercase">
        <button
          type="button"
          aria-expanded={open}
          onClick={() => setOpen(!open)}
          className="flex flex-1 items-center gap-1 text-left"
        >
          {open ? <ChevronDown size={11} /> : <ChevronRight size={11} />}
          {title}
        </button>
        {action}
      </div>
      {open && children}
    </div>
  );
}

const badge = "ml-auto rounded-full bg-ink-100 px-1.5 text-[10px] text-ink-500";
const row = "group flex w-full items-center gap-1.5 rounded px-2 py-1 text-left";

export function ProjectTree(props: ProjectTreeProps) {
  const { routines, activeId } = props;
  return (
    <div
      data-tour="panel-tree"
      className="flex min-h-full flex-col gap-1 p-1 text-xs"
      onContextMenu={(event) => props.onMenu(event, { kind: "tree" })}
    >
      <div className="truncate px-2 py-1 font-semibold text-ink-900">{props.projectName || "Untitled project"}</div>
      <Group
        title="Program"
        action={
          <button
            type="button"
            title="Add a routine: a new page of logic, called with JSR"
            aria-label="Add a routine"
            onClick={props.onAdd}
            className="rounded p-0.5 hover:bg-ink-100"
          >
            <Plus size={12} />
          </button>
        }
      >
        {routines.map((routine, i) => (
          <div
            key={routine.id}
            onContextMenu={(event) => props.onMenu(event, { kind: "routineRow", routineId: routine.id })}
            className={joinClasses(
              row,
              routine.id === activeId ? "bg-[#2891FF]/10 font-semibold text-ink-900" : "text-ink-700 hover:bg-ink-50",
            )}
          >
            <button
              type="button"
              aria-current={routine.id === activeId}
              onClick={() => props.onOpen(routine.id)}
              className="flex min-w-0 flex-1 items-center gap-1.5 text-left"
            >
              <span className="truncate">{routine.name}</span>
              {i === 0 && (
                <span title="Entry point: the controller runs it every scan" className="text-[10px] text-[#1B7F84]">
                  ▶
                </span>
              )}
            </button>
            <button
              type="button"
              title="Rename"
              aria-label={`Rename ${routine.name}`}
              onClick={() => props.onRename(routine.id, routine.name)}
              className="hidden rounded p-0.5 text-ink-400 group-hover:block hover:text-ink-900 focus:block"
            >
              <Pencil size={11} />
            </button>
            {i > 0 && (
              <button
                type="button"
                title="Delete"
                aria-label={`Delete ${routine.name}`}
                onClick={() => props.onDelete(routine.id)}
                className="hidden rounded p-0.5 text-ink-400 group-hover:block hover:text-[#B3382C] focus:block"
              >
                <Trash2 size={11} />
              </button>
            )}
            <span className={badge} title={plural(routine.rungs.length, "network")}>
              {routine.rungs.length}
            </span>
          </div>
        ))}
      </Group>
      <Group title="Tags">
        <div className="flex items-center">
          <button type="button" onClick={props.onTags} className={joinClasses(row, "text-ink-700 hover:bg-ink-50")}>
            Tag table <span className={badge}>{props.tagsFloating ? "window" : props.tagCount}</span>
          </button>
          <PopOutButton
            label="Pop out the tag table"
            title="Open the tag table in its own window, it is wider than this column"
            onClick={props.onPopOutTags}
          />
        </div>
      </Group>
      <Group title="Simulation">
        <div className="flex items-center">
          <button
            type="button"
            onClick={props.onSimulator}
            className={joinClasses(row, "text-ink-700 hover:bg-ink-50")}
          >
            Simulator <span className={badge}>{props.simulatorOpen ? "open" : "closed"}</span>
          </button>
          <PopOutButton
            label="Open the simulator in its own window"
            title="Show the simulator panel"
            onClick={props.onPopOutSimulator}
          />
        </div>
      </Group>
      {props.children}
    </div>
  );
}
