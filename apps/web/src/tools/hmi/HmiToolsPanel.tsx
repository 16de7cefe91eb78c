// The Tools panel: objects and library symbols to add, and the alarms while running.
import { searchSymbols, symbolLibrary, SYMBOL_CATEGORIES, type HmiRuntime } from "@kirv/hmi";
import { useState } from "react";
import { INSERT_KINDS } from "./core/insertKinds";
import { loadToolGroups, saveToolGroups } from "./core/toolGroups";

const GROUPS = ["Objects", ...SYMBOL_CATEGORIES.filter((c) => symbolLibrary.some((s) => s.category === c))];

export function HmiToolsPanel(props: {
  runtime: HmiRuntime | null;
  frame: number;
  onAdd: (kind: string, symbol?: string) => void;
  onAckAll: () => void;
}) {
  const [query, setQuery] = useState("");
  const [groups, setGroups] = useState(loadToolGroups);
  const setOpen = (next: Record<string, boolean>) => {
    setGroups(next);
    saveToolGroups(next);
  };
  const group = (name: string) => ({
    open: groups[name] === true,
    onToggle: (e: React.SyntheticEvent<HTMLDetailsElement>) => {
      const open = e.currentTarget.open;
      if (open !== (groups[name] === true)) setOpen({ ...groups, [name]: open });
    },
  });
  const found = query.trim() === "" ? [] : searchSymbols(query);
  const outstanding = props.runtime?.outstanding().slice(0, 6) ?? [];
  const button = "block w-full rounded px-1 py-0.5 text-left hover:bg-ink-50";
  return (
    <aside className="p-2 text-xs" aria-label="Tools">
      {props.runtime && (
        <div className="mb-2 rounded border border-ink-200 p-1">
          <div className="flex justify-between font-semibold">
            Alarms
            <button onClick={props.onAckAll}>Ack all</button>
          </div>
          {outstanding.length === 0 && <div className="text-ink-500">Nothing outstanding.</div>}
          {outstanding.map((a) => (
            <div key={a.id} className={a.needsAck ? "font-semibold text-danger" : ""}>
              {a.message}
            </div>
          ))}
        </div>
      )}
      <input
        aria-label="Search symbols"
        placeholder="Search symbols"
        className="w-full rounded border border-ink-200 px-1"
        value={query}
        onChange={(e) => setQuery(e.target.value)}
      />
      {query.trim() !== "" ? (
        <>
          <div className="mt-1 text-ink-500">
            {found.length} {found.length === 1 ? "match" : "matches"}
          </div>
          {found.map((s) => (
            <button key={s.id} className={button} onClick={() => props.onAdd("symbol", s.id)}>
              {s.name}
            </button>
          ))}
        </>
      ) : (
        <>
          <div className="mt-1 flex gap-2">
            <button type="button" onClick={() => setOpen(Object.fromEntries(GROUPS.map((g) => [g, true])))}>
              Expand all
            </button>
            <button type="button" onClick={() => setOpen(Object.fromEntries(GROUPS.map((g) => [g, false])))}>
              Collapse all
            </button>
          </div>
          <details {...group("Objects")} className="mt-2">
            <summary className="font-semibold">Objects {INSERT_KINDS.length}</summary>
            {INSERT_KINDS.map((k) => (
              <button key={k.kind} className={button} onClick={() => props.onAdd(k.kind)}>
                {k.label}
              </button>
            ))}
          </details>
          {SYMBOL_CATEGORIES.map((c) => {
            const symbols = symbolLibrary.filter((s) => s.category === c);
            return symbols.length === 0 ? null : (
              <details key={c} {...group(c)} className="mt-1">
                <summary className="font-semibold">
                  {c} {symbols.length}
                </summary>
                {symbols.map((s) => (
                  <button key={s.id} className={button} onClick={() => props.onAdd("symbol", s.id)}>
                    {s.name}
                  </button>
                ))}
              </details>
            );
          })}
        </>
      )}
    </aside>
  );
}
