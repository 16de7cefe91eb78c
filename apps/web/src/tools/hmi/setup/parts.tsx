// The small pieces every Setup tab uses: notes, add and remove buttons, list edits.
import type { HmiApplication } from "@kirv/hmi";
import type { ReactNode } from "react";

export type Change = (change: (app: HmiApplication) => HmiApplication) => void;

/** What a tab of the whole application is handed. */
export interface TabProps {
  readonly doc: HmiApplication;
  readonly onChange: Change;
}

/** What a tab about the current screen is handed. */
export interface ScreenTabProps extends TabProps {
  readonly screenId: string | null;
}

/** The screen a tab is about, when there is one. */
export const currentScreen = ({ doc, screenId }: ScreenTabProps) => doc.screens.find((s) => s.id === screenId);

export const cap = (t: string) => t.charAt(0).toUpperCase() + t.slice(1);
export const Note = ({ children }: { children: ReactNode }) => <p className="text-xs text-ink-500">{children}</p>;
export const Add = ({ label, onClick, disabled }: { label: string; onClick: () => void; disabled?: boolean }) => (
  <button
    type="button"
    disabled={disabled}
    className="rounded border border-ink-200 px-2 py-0.5 text-xs disabled:opacity-50"
    onClick={onClick}
  >
    {label}
  </button>
);
export const Remove = ({ label, onClick }: { label: string; onClick: () => void }) => (
  <button type="button" aria-label={label} className="text-xs text-danger" onClick={onClick}>
    ✕
  </button>
);

/** The options with the current value first when they lack it, so a chooser never shows another. */
export function withCurrent(
  options: ReadonlyArray<readonly [string, string]>,
  value: string,
  label: string,
): ReadonlyArray<readonly [string, string]> {
  return options.some(([v]) => v === value) ? options : [[value, label], ...options];
}

export function replaceAt<T>(list: readonly T[], i: number, item: T): T[] {
  return list.map((x, j) => (j === i ? item : x));
}
