// The sheets of the set: open, new, rename and delete.
import { useState } from "react";

export interface SheetEntry {
  id: string;
  name: string;
  updatedAt: string;
}

export interface SheetsPanelProps {
  sheets: SheetEntry[];
  openId: string;
  projectName?: string;
  onOpen: (id: string) => void;
  onNew: () => Promise<void>;
  onRename: (id: string, name: string) => Promise<void>;
  onDelete: (sheet: SheetEntry) => Promise<void>;
}

export function SheetsPanel({ sheets, openId, projectName, onOpen, onNew, onRename, onDelete }: SheetsPanelProps) {
  const [menu, setMenu] = useState<string | null>(null);
  const [renaming, setRenaming] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  return (
    <div className="flex min-h-0 flex-col gap-1 text-[12px]">
      <div className="flex items-center justify-between px-2 py-1">
        <span className="font-semibold text-ink-700">{projectName ?? "Loose drawings"}</span>
        <button
          type="button"
          title="New sheet in this set"
          disabled={busy}
          className="rounded px-2 py-0.5 hover:bg-ink-100"
          onClick={() => {
            setBusy(true);
            void onNew().finally(() => setBusy(false));
          }}
        >
          {busy ? "…" : "New sheet"}
        </button>
      </div>
      <ul className="min-h-0 overflow-auto">
        {sheets.map((sheet) => (
          <li key={sheet.id} className="relative flex items-center gap-1 px-1">
            {renaming === sheet.id ? (
              <input
                aria-label="Sheet name"
                autoFocus
                defaultValue={sheet.name}
                onFocus={(e) => e.currentTarget.select()}
                className="min-w-0 flex-1 rounded border px-1"
                onKeyDown={(e) => {
                  if (e.key === "Escape") setRenaming(null);
                  if (e.key === "Enter") e.currentTarget.blur();
                }}
                onBlur={(e) => {
                  const name = e.currentTarget.value.trim();
                  setRenaming(null);
                  if (name && name !== sheet.name) void onRename(sheet.id, name);
                }}
              />
            ) : (
              <button
                type="button"
                aria-current={sheet.id === openId ? "page" : undefined}
                className={`min-w-0 flex-1 truncate rounded px-2 py-1 text-left ${sheet.id === openId ? "bg-ink-100 font-semibold" : "hover:bg-ink-50"}`}
                onClick={() => sheet.id !== openId && onOpen(sheet.id)}
              >
                {sheet.name}
              </button>
            )}
            <button
              type="button"
              aria-label={`Options for ${sheet.name}`}
              className="rounded px-1 hover:bg-ink-100"
              onClick={() => setMenu(menu === sheet.id ? null : sheet.id)}
            >
              ⋯
            </button>
            {menu === sheet.id && (
              <div role="menu" className="absolute right-1 top-7 z-10 flex flex-col rounded border bg-white shadow">
                <MenuItem
                  label="Rename"
                  onClick={() => {
                    setMenu(null);
                    setRenaming(sheet.id);
                  }}
                />
                <MenuItem
                  label="Delete sheet"
                  onClick={() => {
                    setMenu(null);
                    void onDelete(sheet);
                  }}
                />
              </div>
            )}
          </li>
        ))}
      </ul>
    </div>
  );
}

function MenuItem({ label, onClick }: { label: string; onClick: () => void }) {
  return (
    <button type="button" role="menuitem" className="px-3 py-1 text-left hover:bg-ink-50" onClick={onClick}>
      {label}
    </button>
  );
}
