// The instruction bar: the catalogue by group, and the branch, network and delete actions.
import {
  type InstructionGroup,
  type PaletteAction,
  helpTopicTitle,
  instructionCatalogue,
  instructionHelp,
  paletteTip,
} from "@kirv/ladder";
import { HelpTip } from "./HelpTip";
import { pageDrag } from "./pageDrag";

const groups: readonly InstructionGroup[] = ["Bit", "Timer/Counter", "Compare", "Program", "Move/Math"];

export interface PaletteProps {
  onPlace: (action: PaletteAction) => void;
  /** Opens the manual at a topic; without it the tips carry no help link. */
  onHelp?: (topic: string) => void;
}

export function Palette({ onPlace, onHelp }: PaletteProps) {
  const button = (key: string, label: string, title: string | undefined, action: PaletteAction) => (
    <button
      key={key}
      type="button"
      title={title}
      onClick={() => onPlace(action)}
      draggable={action.kind === "instruction"}
      onDragStart={(event) => {
        if (action.kind === "instruction")
          pageDrag.start({ kind: "new", type: action.type }, event.dataTransfer, action.type);
      }}
      onDragEnd={pageDrag.end}
      className="h-7 rounded border border-ink-200 bg-white px-2 font-mono text-[11px] text-ink-800 hover:bg-ink-50"
    >
      {label}
    </button>
  );
  return (
    <div data-tour="panel-instructions" className="flex flex-wrap items-start gap-x-3 gap-y-1.5 p-2">
      <div className="flex gap-1">
        {button(
          "branch",
          "Branch",
          "Branch around the selected element, or click one gap in the rung, then another, to enclose what is between them  ·  B",
          {
            kind: "branch",
          },
        )}
        {button("rung", "Network", "Add a network  ·  N", { kind: "rung" })}
        {button("delete", "Delete", "Delete the selected element  ·  Delete", { kind: "delete" })}
      </div>
      {groups.map((group) => (
        <div key={group} role="group" aria-label={group} className="flex flex-wrap gap-1">
          {instructionCatalogue
            .filter((def) => def.group === group)
            .map((def) => {
              const tip = paletteTip(def.type, instructionHelp[def.type].gotcha);
              return (
                <HelpTip
                  key={def.type}
                  label={tip.label}
                  text={tip.text}
                  place="top"
                  topicTitle={helpTopicTitle(tip.topic)}
                  onOpenHelp={onHelp && (() => onHelp(tip.topic))}
                >
                  {button(def.type, def.type, undefined, { kind: "instruction", type: def.type })}
                </HelpTip>
              );
            })}
        </div>
      ))}
    </div>
  );
}
