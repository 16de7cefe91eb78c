// The latest message of an import or export, along the bottom until dismissed.
export function HmiMessageBar({ message, onDismiss }: { message: string | null; onDismiss: () => void }) {
  if (message === null) return null;
  return (
    <div
      role="status"
      className="flex items-center gap-2 border-t border-ink-100 bg-ink-50 px-3 py-1 text-xs text-ink-700"
    >
      <span className="min-w-0 flex-1">{message}</span>
      <button type="button" className="rounded border border-ink-200 px-2 py-0.5" onClick={onDismiss}>
        Dismiss
      </button>
    </div>
  );
}
