// The instruction editor: the tag and the values of the instruction it shows.
// Every change is an edit of the program; Escape or Enter closes it.
import { X } from "lucide-react";
import { type EditedInstruction, instructionByType } from "@kirv/ladder";
import { useKeyLayer } from "../../ui/useKeyLayer";

export function InstructionEditor({
  edited,
  onChange,
  onClose,
}: {
  edited: EditedInstruction;
  onChange: (edited: EditedInstruction) => void;
  onClose: () => void;
}) {
  const def = instructionByType(edited.type);
  useKeyLayer(
    (event) => {
      if (event.key !== "Escape" && event.key !== "Enter") return false;
      onClose();
      return true;
    },
    { modal: true },
  );
  const field = (label: string, value: string, change: (text: string) => void, autoFocus = false) => (
    <label className="flex items-center gap-2 text-xs text-ink-600">
      <span className="w-16">{label}</span>
      <input
        autoFocus={autoFocus}
        aria-label={label}
        value={value}
        onChange={(event) => change(event.target.value)}
        className="min-w-0 flex-1 rounded border border-ink-200 px-2 py-1 font-mono text-[12px] text-ink-900"
      />
    </label>
  );
  return (
    <div
      role="dialog"
      aria-label="Instruction editor"
      className="absolute top-3 right-3 z-40 flex w-72 flex-col gap-2 rounded-lg border border-ink-200 bg-white p-3 shadow-lg"
    >
      <div className="flex items-center gap-2">
        <span className="font-mono text-xs font-semibold text-ink-900">{edited.type}</span>
        <span className="flex-1 truncate text-xs text-ink-500">{def?.label}</span>
        <button
          type="button"
          aria-label="Close the instruction editor"
          onClick={onClose}
          className="rounded p-1 text-ink-400 hover:bg-ink-100"
        >
          <X size={12} />
        </button>
      </div>
      {field(edited.type === "JSR" ? "Routine" : "Tag", edited.tag, (tag) => onChange({ ...edited, tag }), true)}
      {def?.needsPreset &&
        field("Preset", String(edited.preset ?? ""), (text) => {
          const preset = Number(text);
          if (text.trim() !== "" && Number.isFinite(preset)) onChange({ ...edited, preset });
        })}
      {def?.needsOperand && field("Operand", edited.operand ?? "", (operand) => onChange({ ...edited, operand }))}
      {def?.needsDest && field("Dest", edited.dest ?? "", (dest) => onChange({ ...edited, dest }))}
    </div>
  );
}
