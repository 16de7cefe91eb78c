// The command line: commands by name or alias, coordinates, suggestions and typed history.
import { forwardRef, useLayoutEffect, useRef, useState, type CSSProperties } from "react";
import { createPortal } from "react-dom";
import {
  cadCommands,
  COMMAND_LINE_PLACEHOLDER,
  commandGroups,
  enterCommandLine,
  HISTORY_LIMIT,
  pushFront,
  suggestCommands,
  walkHistory,
  type CadCommand,
  type CadCoordinate,
} from "@kirv/cad";

export interface CadCommandLineProps {
  prompt: string;
  onCommand: (command: CadCommand) => void;
  onCoordinate: (coordinate: CadCoordinate) => boolean;
  onEmptyEnter: () => void;
  recent: readonly string[];
}

export const CadCommandLine = forwardRef<HTMLInputElement, CadCommandLineProps>(function CadCommandLine(
  { prompt, onCommand, onCoordinate, onEmptyEnter, recent },
  ref,
) {
  const [text, setText] = useState("");
  const [message, setMessage] = useState("");
  const [history, setHistory] = useState<string[]>([]);
  const [walk, setWalk] = useState(-1);
  const [listOpen, setListOpen] = useState(false);
  const suggestions = suggestCommands(text);
  const row = useRef<HTMLDivElement>(null);
  const place = usePlacement(row, suggestions.length > 0 || listOpen);

  const run = (command: CadCommand) => {
    setText("");
    setMessage("");
    if (command.id === "help") setListOpen(true);
    else onCommand(command);
  };

  return (
    <section aria-label="Command" className="relative flex flex-col gap-1 px-2 py-1 text-[12px]">
      {/* A long prompt in a narrow panel puts the input on a line of its own rather than squeezing it. */}
      <div ref={row} className="flex flex-wrap items-center gap-x-2 gap-y-1">
        <span className="shrink-0 font-semibold text-ink-700" data-testid="cad-prompt">
          {prompt}
        </span>
        <input
          ref={ref}
          aria-label="Command line"
          value={text}
          placeholder={COMMAND_LINE_PLACEHOLDER}
          className="min-w-40 flex-1 rounded border px-2 py-1 font-mono"
          onChange={(e) => {
            setText(e.target.value);
            setWalk(-1);
          }}
          onKeyDown={(e) => {
            if (e.key === "Enter") {
              e.preventDefault();
              const result = enterCommandLine(text, {
                onCommand,
                onCoordinate,
                onEmptyEnter,
                onHelp: () => setListOpen(true),
              });
              setMessage(result.message ?? "");
              if (result.used) {
                setHistory((h) => pushFront(h, text.trim(), HISTORY_LIMIT));
                setText("");
                setWalk(-1);
              }
            } else if (e.key === "Escape") {
              setText("");
              setMessage("");
              e.currentTarget.blur();
            } else if (e.key === "ArrowUp" || e.key === "ArrowDown") {
              e.preventDefault();
              const next = walkHistory(history, walk, e.key === "ArrowUp" ? "up" : "down");
              setWalk(next);
              setText(next < 0 ? "" : (history[next] ?? ""));
            }
          }}
        />
        <span className="shrink-0 text-ink-400">{recent[0] ?? ""}</span>
      </div>
      {message && (
        <p role="status" className="text-orange-700">
          {message}
        </p>
      )}
      {/* Both open above the command line on top of everything, so the panel's own scrolling never hides them. */}
      {suggestions.length > 0 &&
        place &&
        createPortal(
          <ul
            aria-label="Suggestions"
            className="fixed z-[1000] overflow-auto rounded border bg-white text-[12px] shadow"
            style={place.left}
          >
            {suggestions.map((c) => (
              <li key={c.id}>
                <button
                  type="button"
                  className="w-full px-2 py-0.5 text-left hover:bg-ink-50"
                  // The input keeps the focus, so the list stays while it is pressed.
                  onMouseDown={(e) => e.preventDefault()}
                  onClick={() => run(c)}
                >
                  {c.name} <span className="text-ink-400">{c.aliases[0]}</span> {c.hint}
                </button>
              </li>
            ))}
          </ul>,
          document.body,
        )}
      {listOpen &&
        place &&
        createPortal(
          <div
            role="dialog"
            aria-label="Commands"
            className="fixed z-[1000] overflow-auto rounded border bg-white p-2 text-[12px] shadow"
            style={place.right}
          >
            <div className="flex justify-between gap-4">
              <strong>Commands</strong>
              <button type="button" onClick={() => setListOpen(false)}>
                close
              </button>
            </div>
            {commandGroups.map((group) => (
              <div key={group}>
                <p className="mt-1 font-semibold">{group}</p>
                {cadCommands
                  .filter((c) => c.group === group)
                  .map((c) => (
                    <p key={c.id}>
                      {c.name} <span className="text-ink-400">{c.aliases[0]}</span> {c.hint}
                    </p>
                  ))}
              </div>
            ))}
          </div>,
          document.body,
        )}
    </section>
  );
});

const MARGIN = 8;

// Where the command line's lists go: above its row, inside the window, one from its left
// edge and one from its right, followed as the window or the panel changes.
function usePlacement(
  row: React.RefObject<HTMLElement | null>,
  open: boolean,
): { left: CSSProperties; right: CSSProperties } | null {
  const [box, setBox] = useState<DOMRect | null>(null);
  useLayoutEffect(() => {
    const element = row.current;
    if (!open || !element) return;
    const measure = () => setBox(element.getBoundingClientRect());
    // Measured before the first paint, so the lists never show in the wrong place.
    measure();
    const observer = typeof ResizeObserver === "undefined" ? undefined : new ResizeObserver(measure);
    observer?.observe(element);
    window.addEventListener("resize", measure);
    window.addEventListener("scroll", measure, true);
    return () => {
      observer?.disconnect();
      window.removeEventListener("resize", measure);
      window.removeEventListener("scroll", measure, true);
    };
  }, [open, row]);
  if (!open || !box) return null;
  const width = window.innerWidth;
  const height = window.innerHeight;
  const above = Math.max(box.top - MARGIN, 0);
  const below = Math.max(height - box.bottom - MARGIN, 0);
  // Above the row when there is room there, else below it.
  const vertical: CSSProperties =
    above >= Math.min(240, below) || above >= below
      ? { bottom: height - box.top + 2, maxHeight: above }
      : { top: box.bottom + 2, maxHeight: below };
  const left = Math.max(Math.min(box.left, width - MARGIN - 240), MARGIN);
  const right = Math.max(width - box.right, MARGIN);
  return {
    left: { ...vertical, left, maxWidth: width - left - MARGIN },
    right: { ...vertical, right, maxWidth: width - right - MARGIN },
  };
}
