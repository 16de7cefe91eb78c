// The message box: grows with its text, Enter sends, Shift and Enter breaks the line,
// Stop takes the send button's place while a reply streams. Files dropped onto it are
// attached to the next message.
import { useLayoutEffect, useRef, useState, type DragEvent, type KeyboardEvent } from "react";
import { ArrowUp, Paperclip, Square, X } from "lucide-react";
import { errorAsText } from "../../format/errorText";
import { Button } from "../../ui/Button";
import { readAttachment, type Attachment } from "./attachments";

export interface ComposerProps {
  value: string;
  onChange: (value: string) => void;
  attachments: readonly Attachment[];
  onAttachmentsChange: (attachments: Attachment[]) => void;
  onSend: () => void;
  onStop: () => void;
  streaming: boolean;
  placeholder: string;
}

const MIN_HEIGHT = 46;
const MAX_HEIGHT = 220;

export function Composer({
  value,
  onChange,
  attachments,
  onAttachmentsChange,
  onSend,
  onStop,
  streaming,
  placeholder,
}: ComposerProps) {
  const box = useRef<HTMLTextAreaElement>(null);
  const [dropError, setDropError] = useState<string | null>(null);
  const [dragging, setDragging] = useState(false);

  useLayoutEffect(() => {
    const el = box.current;
    if (!el) return;
    el.style.height = "auto";
    el.style.height = `${Math.min(MAX_HEIGHT, Math.max(MIN_HEIGHT, el.scrollHeight))}px`;
  }, [value]);

  const onKeyDown = (event: KeyboardEvent<HTMLTextAreaElement>) => {
    if (event.key !== "Enter" || event.shiftKey || event.nativeEvent.isComposing) return;
    event.preventDefault();
    onSend();
  };

  const onDrop = async (event: DragEvent<HTMLElement>) => {
    event.preventDefault();
    setDragging(false);
    const files = Array.from(event.dataTransfer.files);
    if (files.length === 0) return;
    const read = await Promise.allSettled(files.map(readAttachment));
    const taken = read.flatMap((result) => (result.status === "fulfilled" ? [result.value] : []));
    const refused = read.flatMap((result) => (result.status === "rejected" ? [errorAsText(result.reason)] : []));
    setDropError(refused.length ? refused.join(" ") : null);
    if (taken.length) onAttachmentsChange([...attachments, ...taken]);
  };

  const canSend = value.trim() !== "" && !streaming;
  return (
    <div className="flex flex-col gap-1.5">
      <div
        className={`rounded-xl border bg-white p-2 shadow-sm ${dragging ? "border-teal" : "border-ink-200"}`}
        onDragOver={(event) => {
          event.preventDefault();
          setDragging(true);
        }}
        onDragLeave={() => setDragging(false)}
        onDrop={onDrop}
      >
        {attachments.length > 0 && (
          <ul className="mb-1.5 flex flex-wrap gap-1.5" aria-label="Attachments">
            {attachments.map((file, i) => (
              <li
                key={`${file.name}-${i}`}
                className="flex items-center gap-1 rounded-md bg-ink-50 px-2 py-0.5 text-xs text-ink-700"
              >
                <Paperclip size={12} aria-hidden />
                {file.name}
                <button
                  type="button"
                  aria-label={`Remove ${file.name}`}
                  className="text-ink-400 hover:text-ink-800"
                  onClick={() => onAttachmentsChange(attachments.filter((_, at) => at !== i))}
                >
                  <X size={12} aria-hidden />
                </button>
              </li>
            ))}
          </ul>
        )}
        <div className="flex items-end gap-2">
          <textarea
            ref={box}
            rows={1}
            value={value}
            placeholder={placeholder}
            aria-label="Message"
            onChange={(event) => onChange(event.target.value)}
            onKeyDown={onKeyDown}
            className="max-h-[220px] min-h-[46px] flex-1 resize-none bg-transparent px-2 py-3 text-sm text-ink-900 outline-none placeholder:text-ink-300"
          />
          {streaming ? (
            <Button variant="outline" size="icon" onClick={onStop} aria-label="Stop" title="Stop">
              <Square size={16} aria-hidden />
            </Button>
          ) : (
            <Button variant="primary" size="icon" onClick={onSend} disabled={!canSend} aria-label="Send" title="Send">
              <ArrowUp size={18} aria-hidden />
            </Button>
          )}
        </div>
      </div>
      {dropError && (
        <p role="alert" className="text-xs text-danger">
          {dropError}
        </p>
      )}
      <p className="text-xs text-ink-400">
        Enter to send, Shift and Enter for a new line. Check generated logic before it reaches a machine.
      </p>
    </div>
  );
}
