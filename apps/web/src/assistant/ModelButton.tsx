// The dock's model button and its menu: the source, Auto with its note, then the models.
import { useState } from "react";
import { Check, ChevronDown } from "lucide-react";
import type { ModelPickerState } from "./useAssistant";

export function modelButtonLabel(models: ModelPickerState): string {
  if (models.loading) return "loading…";
  if (models.value === null) return "Auto";
  return models.options.find((option) => option.id === models.value)?.label ?? models.value;
}

export function ModelButton({ models }: { models: ModelPickerState }) {
  const [open, setOpen] = useState(false);
  const choose = (id: string | null) => {
    models.onChange(id);
    setOpen(false);
  };
  const item = "flex w-full items-start gap-2 px-3 py-1.5 text-left text-xs hover:bg-ink-50";
  return (
    <span className="relative">
      <button
        type="button"
        className="flex max-w-[9rem] items-center gap-1 truncate rounded px-1.5 py-0.5 text-xs text-white/90 hover:bg-white/15"
        title={`${models.source}. Click to change the model.`}
        aria-haspopup="menu"
        aria-expanded={open}
        onClick={() => setOpen((was) => !was)}
      >
        <span className="truncate">{modelButtonLabel(models)}</span>
        <ChevronDown size={12} aria-hidden />
      </button>
      {open && (
        <div
          role="menu"
          className="absolute top-full right-0 z-10 mt-1 w-60 rounded-md border border-ink-100 bg-white py-1 text-ink-800 shadow-lg"
        >
          <p className="px-3 py-1 text-[11px] text-ink-400">{models.source}</p>
          <button type="button" role="menuitem" className={item} onClick={() => choose(null)}>
            <span className="w-3">{models.value === null && <Check size={12} aria-hidden />}</span>
            <span>
              <span className="block font-medium">Auto</span>
              <span className="block text-ink-400">{models.autoNote}</span>
            </span>
          </button>
          {models.options.map((option) => (
            <button key={option.id} type="button" role="menuitem" className={item} onClick={() => choose(option.id)}>
              <span className="w-3">{models.value === option.id && <Check size={12} aria-hidden />}</span>
              <span className="truncate">{option.label}</span>
            </button>
          ))}
        </div>
      )}
    </span>
  );
}
