// Symbols, sheet frames and sheet-set templates to insert.
import { useState } from "react";
import { cadSymbols, sheetSizes, templatesBySection, type SymbolFamily } from "@kirv/cad";
import { LayerList, type LayerListProps } from "./LayerList";

const TABS = ["Sheets", "Schematic", "Panel", "Layers"] as const;
type Tab = (typeof TABS)[number];

export interface LibraryPanelProps extends LayerListProps {
  onTemplate: (id: string) => void;
  onSymbol: (id: string) => void;
  onFrame: (sizeId: string) => void;
}

export function LibraryPanel({ onTemplate, onSymbol, onFrame, ...layers }: LibraryPanelProps) {
  const [tab, setTab] = useState<Tab>("Sheets");
  const family: SymbolFamily = tab === "Panel" ? "panel" : "schematic";
  return (
    <div className="flex min-h-0 flex-col text-[12px]">
      {/* The tabs share one row while the panel is wide enough and take a second one when it is not. */}
      <div role="tablist" aria-label="Library" className="flex flex-wrap gap-x-0.5 border-b px-1">
        {TABS.map((name) => (
          <button
            key={name}
            type="button"
            role="tab"
            aria-selected={tab === name}
            className={`shrink-0 px-1.5 py-1 ${tab === name ? "border-b-2 border-ink-700 font-semibold" : ""}`}
            onClick={() => setTab(name)}
          >
            {name}
          </button>
        ))}
      </div>
      <div className="min-h-0 overflow-auto p-1">
        {tab === "Layers" ? (
          <LayerList {...layers} />
        ) : tab === "Sheets" ? (
          <>
            <p className="px-1 pb-2 text-ink-500">
              A working sheet from the standard set, numbered and laid out, with its title block filled from the
              project. Drawn to be corrected rather than admired.
            </p>
            {templatesBySection().map((group) => (
              <section key={group.section} aria-label={group.section} className="pb-2">
                <h3 className="px-1 pt-1 text-[11px] font-semibold tracking-wide text-ink-500 uppercase">
                  {group.section}
                </h3>
                {group.templates.map((t) => (
                  <button
                    key={t.id}
                    type="button"
                    className="block w-full rounded px-1 py-1 text-left hover:bg-ink-50"
                    onClick={() => onTemplate(t.id)}
                  >
                    <span className="font-medium text-ink-800">
                      {t.sheet} {t.name}
                    </span>{" "}
                    <span className="text-ink-400">{t.sheetSize}</span>
                    <span className="block text-[11px] text-ink-500">{t.note}</span>
                  </button>
                ))}
              </section>
            ))}
          </>
        ) : (
          <>
            {cadSymbols
              .filter((s) => s.family === family)
              .map((s) => (
                <button
                  key={s.id}
                  type="button"
                  className="block w-full rounded px-1 py-1 text-left hover:bg-ink-50"
                  onClick={() => onSymbol(s.id)}
                >
                  <span className="font-medium text-ink-800">{s.name}</span>{" "}
                  <span className="text-ink-400">{s.size}</span>
                  <span className="block text-[11px] text-ink-500">{s.note}</span>
                </button>
              ))}
            {tab === "Panel" && (
              <div className="mt-2 border-t pt-2">
                <p className="font-semibold">Sheet and title block</p>
                <p className="text-ink-500">Filled from the project, the client and your company profile.</p>
                <div className="mt-1 flex flex-wrap gap-1">
                  {sheetSizes.map((size) => (
                    <button
                      key={size.id}
                      type="button"
                      title={`${size.name}, ${size.w} x ${size.h} mm`}
                      className="rounded border px-2 py-0.5 hover:bg-ink-50"
                      onClick={() => onFrame(size.id)}
                    >
                      {size.id}
                    </button>
                  ))}
                </div>
              </div>
            )}
          </>
        )}
      </div>
    </div>
  );
}
