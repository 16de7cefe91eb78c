// The instruction editor: the tag and the values of one instruction, with the
// advice to declare a tag the table does not know. Every change is an edit of the
// program; Escape, Enter in a field or Done closes it.
import { type EditedInstruction, type LadderTag, declareAdvice, instructionByType, tagSuggestions } from "@kirv/ladder";
import { Popover } from "./Popover";

const suggestionList = "kirv-tags";

export function InstructionEditor({
  edited,
  tags,
  routineNames,
  onChange,
  onDeclare,
  onBranchAround,
  onClose,
}: {
  edited: EditedInstruction;
  tags: readonly LadderTag[];
  /** Every routine's name in program order; the first is never called. */
  routineNames: readonly string[];
  onChange: (edited: EditedInstruction) => void;
  onDeclare: (text: string, tag: Partial<LadderTag>) => void;
  onBranchAround: () => void;
  onClose: () => void;
}) {
  const def = instructionByType(edited.type);
  const advice = declareAdvice(edited, tags);
  const closeOnEnter = (event: React.KeyboardEvent) => {
    if (event.key === "Enter") onClose();
  };
  const field = (
    label: string,
    value: string,
    change: (text: string) => void,
    extra: { placeholder?: string; suggest?: boolean; numeric?: boolean } = {},
  ) => (
    <label className="flex flex-col gap-1 text-[11px] text-ink-600">
      <span>{label}</span>
      <input
        aria-label={label.split(" (")[0]}
        value={value}
        placeholder={extra.placeholder}
        list={extra.suggest ? suggestionList : undefined}
        inputMode={extra.numeric ? "numeric" : undefined}
        onChange={(event) => change(event.target.value)}
        onKeyDown={closeOnEnter}
        className="rounded border border-ink-200 px-2 py-1 font-mono text-[12px] text-ink-900"
      />
    </label>
  );
  const routines = routineNames.slice(1);
  return (
    <Popover
      anchor={`[data-el-id="${CSS.escape(edited.id)}"]`}
      title={`${edited.type}, ${def?.label ?? edited.type}`}
      label="Instruction editor"
      width={300}
      onClose={onClose}
    >
      <datalist id={suggestionList}>
        {tagSuggestions(tags).map((s) => (
          <option key={s.value} value={s.value} label={s.label} />
        ))}
      </datalist>
      {def?.help && <p className="text-[11px] text-ink-500">{def.help}</p>}
      {edited.type === "JSR" ? (
        routines.length === 0 ? (
          <p className="text-[11px] text-ink-500">
            There are no other routines yet. Add one with + in the project tree.
          </p>
        ) : (
          <label className="flex flex-col gap-1 text-[11px] text-ink-600">
            <span>Routine to call</span>
            <select
              aria-label="Routine to call"
              value={edited.tag}
              onChange={(event) => onChange({ ...edited, tag: event.target.value })}
              className="rounded border border-ink-200 px-2 py-1 text-[12px] text-ink-900"
            >
              <option value="">Choose a routine…</option>
              {routines.map((name) => (
                <option key={name} value={name}>
                  {name}
                </option>
              ))}
            </select>
          </label>
        )
      ) : (
        field("Tag", edited.tag, (tag) => onChange({ ...edited, tag }), {
          placeholder: "Start_PB, or T1.DN",
          suggest: true,
        })
      )}
      {def?.side === "input" && (
        <button
          type="button"
          onClick={onBranchAround}
          className="self-start rounded border border-ink-200 px-2 py-1 text-[11px] hover:bg-ink-50"
        >
          {"\u00a0Branch around this contact"}
        </button>
      )}
      {advice && (
        <div role="note" className="flex flex-col gap-1.5 rounded border border-[#F0C36D] bg-[#FFFBEB] p-2 text-[11px]">
          <p className="text-[#B45309]">“{advice.base}” is not declared yet.</p>
          <p className="text-ink-600">{advice.text}</p>
          <div className="flex flex-wrap gap-1">
            {advice.choices.map((choice) => (
              <button
                key={choice.label}
                type="button"
                onClick={() => onDeclare(edited.tag, choice.tag)}
                className="rounded border border-ink-200 bg-white px-2 py-0.5 hover:border-[#35B6BB]"
              >
                {choice.label}
              </button>
            ))}
          </div>
        </div>
      )}
      {def?.needsPreset &&
        field(
          `Preset ${edited.type === "TON" || edited.type === "TOF" ? "(milliseconds)" : "(counts)"}`,
          String(edited.preset ?? ""),
          (text) => {
            const preset = text.trim() === "" ? 0 : Number(text);
            if (Number.isFinite(preset)) onChange({ ...edited, preset });
          },
          { numeric: true },
        )}
      {def?.needsOperand &&
        field(
          def.group === "Compare"
            ? "Compare with (a tag, a member like T1.ACC, or a number)"
            : "Second value (a tag, a member like T1.ACC, or a number)",
          edited.operand ?? "",
          (operand) => onChange({ ...edited, operand }),
          { suggest: true },
        )}
      {def?.needsDest && (
        <>
          {field("Destination", edited.dest ?? "", (dest) => onChange({ ...edited, dest }), {
            placeholder: "Count_1, or T1.PRE",
            suggest: true,
          })}
          <p className="text-[11px] text-ink-500">
            A timer or counter needs the part you mean: <code>.PRE</code> for the preset, <code>.ACC</code> for the
            accumulator. Timer presets are in milliseconds, so 5000 is five seconds.
          </p>
        </>
      )}
      <button
        type="button"
        onClick={onClose}
        className="self-end rounded bg-[#35B6BB] px-3 py-1 font-semibold text-[#0F172A] hover:bg-[#2C9A9E]"
      >
        Done
      </button>
    </Popover>
  );
}
