// The save state as a button: clicking saves now.
import { Loader2 } from "lucide-react";
import { joinClasses } from "../../ui/joinClasses";

export interface SavePillState {
  saving: boolean;
  dirty: boolean;
  savedAt: Date | null;
  retentionNote?: string;
}

/** The pill's text and its tip for a save state. */
export function savePillText({ saving, dirty, savedAt, retentionNote }: SavePillState) {
  if (saving) return { pill: "Saving", label: "Saving now", tip: "Saving your changes." };
  if (dirty) {
    return {
      pill: "Unsaved",
      label: "Not saved yet",
      tip: "Your work saves itself a moment after you stop editing. Click to save now.",
    };
  }
  if (savedAt) {
    const note = retentionNote ? ` ${retentionNote}` : "";
    return { pill: "Saved", label: "Saved", tip: `Last saved ${savedAt.toLocaleTimeString()}.${note}` };
  }
  return { pill: "Saved", label: "Saved", tip: "Your work saves itself as you go." };
}

export function SavePill({ state, onSave }: { state: SavePillState; onSave: () => void }) {
  const text = savePillText(state);
  return (
    <button
      type="button"
      aria-label="Save now"
      title={`${text.label}. ${text.tip}`}
      disabled={state.saving}
      onClick={onSave}
      data-tour="save-group"
      className="inline-flex h-7 items-center gap-1.5 rounded-full border border-ink-200 bg-white px-3 text-[11.5px] text-ink-700 hover:bg-ink-50"
    >
      {state.saving ? (
        <Loader2 size={12} className="animate-spin" aria-hidden />
      ) : (
        <span aria-hidden className={joinClasses("h-2 w-2 rounded-full", state.dirty ? "bg-warning" : "bg-success")} />
      )}
      <span data-testid="save-state">{text.pill}</span>
    </button>
  );
}
