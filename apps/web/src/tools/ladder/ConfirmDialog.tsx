// The editor's confirm dialog: one request at a time, optionally with a text input.
import { useState } from "react";
import { X } from "lucide-react";
import { useKeyLayer } from "../../ui/useKeyLayer";
import { joinClasses } from "../../ui/joinClasses";

export interface ConfirmRequest {
  title: string;
  body?: string;
  input?: { label: string; value: string };
  confirmLabel: string;
  danger?: boolean;
  onConfirm: (text: string) => void;
  /** A second way forward, offered beside the confirm button. */
  alternative?: { label: string; onChoose: () => void };
}

export function ConfirmDialog({ request, onClose }: { request: ConfirmRequest; onClose: () => void }) {
  const [text, setText] = useState(request.input?.value ?? "");
  const confirm = () => {
    onClose();
    request.onConfirm(request.input ? text : "");
  };
  useKeyLayer(
    (event) => {
      if (event.key === "Escape") {
        onClose();
        return true;
      }
      if (event.key === "Enter" && request.input) {
        confirm();
        return true;
      }
      return false;
    },
    { modal: true },
  );
  return (
    <div className="fixed inset-0 z-70 flex items-center justify-center bg-[#0F2030]/30">
      <div
        role="dialog"
        aria-modal="true"
        aria-label={request.title}
        className="w-[380px] rounded-lg bg-white p-4 shadow-xl"
      >
        <div className="flex items-center gap-2">
          <h2 className="flex-1 text-sm font-semibold text-ink-900">{request.title}</h2>
          <button
            type="button"
            aria-label="Close"
            onClick={onClose}
            className="rounded p-1 text-ink-400 hover:bg-ink-100"
          >
            <X size={14} />
          </button>
        </div>
        {request.body && <p className="mt-2 text-[12.5px] text-ink-500">{request.body}</p>}
        {request.input && (
          <label className="mt-3 block text-xs text-ink-600">
            {request.input.label}
            <input
              id="kirv-ask-input"
              autoFocus
              value={text}
              onChange={(event) => setText(event.target.value)}
              className="mt-1 block w-full rounded border border-ink-200 px-2 py-1 text-sm"
            />
          </label>
        )}
        <div className="mt-4 flex justify-end gap-2">
          <button type="button" onClick={onClose} className="rounded px-3 py-1 text-xs text-ink-700 hover:bg-ink-100">
            Cancel
          </button>
          {request.alternative && (
            <button
              type="button"
              onClick={() => {
                onClose();
                request.alternative!.onChoose();
              }}
              className="rounded border border-ink-200 px-3 py-1 text-xs text-ink-900 hover:bg-ink-100"
            >
              {request.alternative.label}
            </button>
          )}
          <button
            type="button"
            autoFocus={!request.input}
            onClick={confirm}
            className={joinClasses(
              "rounded px-3 py-1 text-xs font-semibold",
              request.danger ? "bg-[#B3382C] text-white" : "bg-[#35B6BB] text-[#0F2030]",
            )}
          >
            {request.confirmLabel}
          </button>
        </div>
      </div>
    </div>
  );
}
