// "Bring something in": the tool's actions, each with its hint.
import { useState } from "react";
import { Paperclip } from "lucide-react";

export interface AssistantAction {
  id: string;
  label: string;
  hint: string;
  onSelect: () => void;
}

export function ActionsMenu({ actions }: { actions: readonly AssistantAction[] }) {
  const [open, setOpen] = useState(false);
  return (
    <span className="relative">
      <button
        type="button"
        className="flex items-center gap-1 rounded px-1.5 py-1 text-xs text-ink-500 hover:bg-ink-50 hover:text-ink-800"
        aria-haspopup="menu"
        aria-expanded={open}
        onClick={() => setOpen((was) => !was)}
      >
        <Paperclip size={12} aria-hidden />
        Bring something in
      </button>
      {open && (
        <div
          role="menu"
          className="absolute bottom-full left-0 z-10 mb-1 w-64 rounded-md border border-ink-100 bg-white py-1 shadow-lg"
        >
          {actions.map((action) => (
            <button
              key={action.id}
              type="button"
              role="menuitem"
              className="block w-full px-3 py-1.5 text-left text-xs hover:bg-ink-50"
              onClick={() => {
                setOpen(false);
                action.onSelect();
              }}
            >
              <span className="block font-medium text-ink-800">{action.label}</span>
              <span className="block text-ink-400">{action.hint}</span>
            </button>
          ))}
        </div>
      )}
    </span>
  );
}
