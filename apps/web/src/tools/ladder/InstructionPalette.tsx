// The instruction bar: the catalogue as group tabs, each instruction a button with
// its small symbol; Branch, Network and Delete beside the tabs; where the next
// instruction goes at the right end.
import { useState } from "react";
import {
  type PaletteAction,
  helpTopicTitle,
  instructionByType,
  instructionHelp,
  paletteGroups,
  paletteShortcuts,
  paletteTip,
} from "@kirv/ladder";
import { joinClasses } from "../../ui/joinClasses";
import { HelpTip } from "./HelpTip";
import { PaletteSymbol } from "./InstructionSymbol";
import { pageDrag } from "./pageDrag";

export interface InstructionPaletteProps {
  onAction: (action: PaletteAction) => void;
  /** An instruction is selected. */
  canDelete: boolean;
  /** The first end of a two-click branch is set. */
  branchArmed: boolean;
  /** Opens the manual at a topic; without it the tips carry no help link. */
  onHelp?: (topic: string) => void;
  disabled?: boolean;
  hint: string;
}

const barButton =
  "h-[21px] rounded-[3px] border px-2 text-[11px] font-medium whitespace-nowrap disabled:cursor-default disabled:opacity-35";

export function InstructionPalette({
  onAction,
  canDelete,
  branchArmed,
  onHelp,
  disabled,
  hint,
}: InstructionPaletteProps) {
  const [active, setActive] = useState(paletteGroups[0]!.name);
  const group = paletteGroups.find((g) => g.name === active) ?? paletteGroups[0]!;
  return (
    <div data-tour="panel-instructions" className="flex h-full min-w-0 flex-col">
      <div className="flex shrink-0 items-end gap-2 border-b border-[#E2E8F0] px-2">
        <div role="tablist" aria-label="Instruction groups" className="flex min-w-0 gap-0.5 overflow-x-auto">
          {paletteGroups.map((g) => (
            <button
              key={g.name}
              type="button"
              role="tab"
              aria-selected={g.name === active}
              title={g.hint}
              onClick={() => setActive(g.name)}
              className={joinClasses(
                "-mb-px h-[21px] shrink-0 border-b-2 px-2 text-[11px] whitespace-nowrap",
                g.name === active
                  ? "border-[#35B6BB] font-semibold text-ink-900"
                  : "border-transparent text-ink-500 hover:text-ink-900",
              )}
            >
              {g.name}
            </button>
          ))}
        </div>
        <div className="mb-0.5 flex shrink-0 gap-1">
          <button
            type="button"
            disabled={disabled}
            title="Branch around the selected element, or click one gap in the rung, then another, to enclose what is between them  ·  B"
            onClick={() => onAction({ kind: "branch" })}
            className={joinClasses(
              barButton,
              branchArmed
                ? "border-[#35B6BB] bg-[#E8F6F7] text-[#1B7F84]"
                : "border-[#C9D2DC] bg-white text-ink-700 hover:border-[#35B6BB]",
            )}
          >
            {branchArmed ? "Pick the other end" : "Branch"}
          </button>
          <button
            type="button"
            disabled={disabled}
            title="Add a network  ·  N"
            onClick={() => onAction({ kind: "rung" })}
            className={joinClasses(barButton, "border-[#C9D2DC] bg-white text-ink-700 hover:border-[#35B6BB]")}
          >
            Network
          </button>
          <button
            type="button"
            disabled={disabled || !canDelete}
            title="Delete the selected element  ·  Delete"
            onClick={() => onAction({ kind: "delete" })}
            className={joinClasses(barButton, "border-[#E9A69E] bg-[#FBEAE8] text-[#B3382C]")}
          >
            Delete
          </button>
        </div>
      </div>
      <div className="flex min-h-0 flex-1 items-start gap-2 overflow-auto p-2">
        <div role="tabpanel" aria-label={group.name} className="flex flex-wrap gap-1">
          {group.types.map((type) => {
            const def = instructionByType(type);
            const label = def?.label ?? type;
            const tip = paletteTip(type, instructionHelp[type as keyof typeof instructionHelp]?.gotcha);
            const key = paletteShortcuts[type];
            return (
              <HelpTip
                key={type}
                label={tip.label}
                text={tip.text}
                place="top"
                topicTitle={helpTopicTitle(tip.topic)}
                onOpenHelp={onHelp && (() => onHelp(tip.topic))}
              >
                <button
                  type="button"
                  aria-label={`${label} (${type})`}
                  disabled={disabled}
                  onClick={() => onAction({ kind: "instruction", type })}
                  draggable={!disabled}
                  onDragStart={(event) => pageDrag.start({ kind: "new", type }, event.dataTransfer, type)}
                  onDragEnd={pageDrag.end}
                  className="relative flex h-[30px] min-w-[38px] flex-col items-center justify-center gap-px rounded-[4px] border border-[#C9D2DC] bg-white px-1.5 text-ink-800 transition hover:-translate-y-px hover:border-[#35B6BB] hover:shadow-sm disabled:opacity-35"
                >
                  <PaletteSymbol type={type} />
                  <span className="text-[8.5px] leading-none font-semibold">{type}</span>
                  {key && (
                    <span className="absolute right-0.5 bottom-0 text-[7.5px] leading-none text-[#94A3B8]">{key}</span>
                  )}
                </button>
              </HelpTip>
            );
          })}
        </div>
        <span data-testid="palette-hint" className="ml-auto self-center text-[11px] whitespace-nowrap text-ink-500">
          {hint}
        </span>
      </div>
    </div>
  );
}
