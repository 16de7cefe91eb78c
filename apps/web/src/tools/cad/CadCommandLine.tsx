// The command line: commands by name or alias, coordinates, suggestions and typed history.
import { forwardRef, useState } from "react";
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

  const run = (command: CadCommand) => {
    setText("");
    setMessage("");
    if (command.id === "help") setListOpen(true);
    else onCommand(command);
  };

  return (
    <section aria-label="Command" className="relative flex flex-col gap-1 px-2 py-1 text-[12px]">
      {/* A long prompt in a narrow panel puts the input on a line of its own rather than squeezing it. */}
      <div className="flex flex-wrap items-center gap-x-2 gap-y-1">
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
      {suggestions.length > 0 && (
        <ul className="absolute bottom-full left-2 z-20 rounded border bg-white shadow">
          {suggestions.map((c) => (
            <li key={c.id}>
              <button type="button" className="px-2 py-0.5 text-left hover:bg-ink-50" onClick={() => run(c)}>
                {c.name} <span className="text-ink-400">{c.aliases[0]}</span> {c.hint}
              </button>
            </li>
          ))}
        </ul>
      )}
      {listOpen && (
        <div
          role="dialog"
          aria-label="Commands"
          className="absolute bottom-full right-2 z-30 max-h-96 overflow-auto rounded border bg-white p-2 shadow"
        >
          <div className="flex justify-between">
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
        </div>
      )}
    </section>
  );
});
