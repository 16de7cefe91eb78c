// The output picker: the coil-side instructions by group, one click adds a coil.
import { outputPickerGroups } from "@kirv/ladder";
import { Popover } from "./Popover";

export function OutputPicker({
  rungId,
  onPick,
  onClose,
}: {
  rungId: string;
  onPick: (type: string) => void;
  onClose: () => void;
}) {
  return (
    <Popover
      anchor={`[data-rung-id="${CSS.escape(rungId)}"]`}
      title="Add an instruction"
      label="Add an instruction"
      width={320}
      onClose={onClose}
    >
      {outputPickerGroups().map(({ group, instructions }) => (
        <section key={group} aria-label={group} className="flex flex-col gap-1">
          <h3 className="text-[10px] font-semibold tracking-wider text-ink-500 uppercase">{group}</h3>
          <div className="flex flex-wrap gap-1">
            {instructions.map((def) => (
              <button
                key={def.type}
                type="button"
                aria-label={`${def.label} (${def.type})`}
                onClick={() => onPick(def.type)}
                className="flex min-w-16 flex-col items-center rounded border border-ink-200 px-2 py-1 hover:border-[#35B6BB] hover:bg-[#E8F6F7]"
              >
                <span className="font-mono text-[11px] font-semibold text-ink-900">{def.type}</span>
                <span className="text-[10px] text-ink-500">{def.label}</span>
              </button>
            ))}
          </div>
        </section>
      ))}
    </Popover>
  );
}
