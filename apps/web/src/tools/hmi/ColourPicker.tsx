// A colour swatch that opens the process, state and full palettes, and takes a typed colour.
import { isColourText } from "@kirv/hmi";
import { useCallback, useEffect, useRef, useState, useSyncExternalStore } from "react";
import { parseColour } from "./core/propertyEdits";

const PROCESS = [
  "#D8DCDF",
  "#C9CED3",
  "#B4BBC1",
  "#9AA7B2",
  "#7A8894",
  "#5A646E",
  "#3A4550",
  "#2B3138",
  "#E8EAEC",
  "#F2F4F5",
  "#FFFFFF",
];
const STATE: Array<[string, string]> = [
  ["#3FBFB5", "Running / healthy"],
  ["#2E7D32", "Open / on"],
  ["#E8C39A", "Warning"],
  ["#B4531A", "Alarm"],
  ["#C62828", "Critical"],
  ["#1F6FB2", "Operator action"],
  ["#6A4FA3", "Manual / bypassed"],
  ["#8A8F94", "Out of service"],
];
const ALL = [
  "#FFEB3B",
  "#FFC107",
  "#FF9800",
  "#FF5722",
  "#F44336",
  "#E91E63",
  "#9C27B0",
  "#673AB7",
  "#3F51B5",
  "#2196F3",
  "#03A9F4",
  "#00BCD4",
  "#009688",
  "#4CAF50",
  "#8BC34A",
  "#CDDC39",
  "#795548",
  "#607D8B",
  "#000000",
  "#FFFFFF",
];

const CHEQUER = "repeating-conic-gradient(#C9CED3 0% 25%, #FFFFFF 0% 50%) 0 0 / 8px 8px";

/** The style of a swatch: only a colour form ever reaches it, so nothing is fetched. */
const swatchBackground = (colour: string) =>
  colour === "transparent" ? CHEQUER : isColourText(colour) ? colour : "transparent";

function Swatch({ colour, title, onPick }: { colour: string; title?: string; onPick: (c: string) => void }) {
  return (
    <button
      type="button"
      title={title ?? colour}
      aria-label={title ?? colour}
      onClick={() => onPick(colour)}
      className="h-5 w-5 rounded border border-ink-300"
      style={{ background: swatchBackground(colour) }}
    />
  );
}

/** The picker whose box is open: one at a time across the page. */
let openPicker: symbol | null = null;
const listeners = new Set<() => void>();
function setOpenPicker(id: symbol | null) {
  openPicker = id;
  for (const l of listeners) l();
}
function subscribe(l: () => void) {
  listeners.add(l);
  return () => listeners.delete(l);
}

/** The system chooser's starting colour: the value when it is six-digit hex. */
export const chooserStart = (value: string) => (/^#[0-9a-f]{6}$/i.test(value) ? value : "#888888");

export function ColourPicker(props: {
  label: string;
  value: string;
  allowTransparent: boolean;
  onChange: (c: string) => void;
}) {
  const { label, value, allowTransparent, onChange } = props;
  const [id] = useState(() => Symbol(label));
  const open = useSyncExternalStore(subscribe, () => openPicker === id);
  const [typed, setTyped] = useState<string | null>(null);
  const root = useRef<HTMLDivElement>(null);
  const close = useCallback(() => {
    if (openPicker === id) setOpenPicker(null);
  }, [id]);
  useEffect(() => {
    if (!open) return;
    const onDown = (e: PointerEvent) => {
      if (!(e.target instanceof Node) || !root.current?.contains(e.target)) close();
    };
    const onKey = (e: KeyboardEvent) => {
      if (e.key === "Escape") close();
    };
    document.addEventListener("pointerdown", onDown);
    document.addEventListener("keydown", onKey);
    return () => {
      document.removeEventListener("pointerdown", onDown);
      document.removeEventListener("keydown", onKey);
    };
  }, [open, close]);
  // A picker that goes away takes its box with it.
  useEffect(() => close, [close]);
  const commitTyped = () => {
    const c = typed === null ? null : parseColour(typed, allowTransparent);
    if (c !== null) onChange(c);
    setTyped(null);
  };
  return (
    <div ref={root} className="relative flex items-center gap-1 text-xs">
      <span className="w-16 text-ink-500">{label}</span>
      <button
        type="button"
        aria-label={`${label} colour`}
        aria-expanded={open}
        onClick={() => setOpenPicker(open ? null : id)}
        className="h-5 w-7 rounded border border-ink-300"
        style={{ background: swatchBackground(value) }}
      />
      <input
        aria-label={label}
        className="w-20 rounded border border-ink-200 px-1"
        value={typed ?? value}
        onChange={(e) => setTyped(e.target.value)}
        onBlur={commitTyped}
        onKeyDown={(e) => e.key === "Enter" && commitTyped()}
      />
      {open && (
        <div
          role="dialog"
          aria-label={`${label} colours`}
          className="absolute left-0 top-6 z-30 w-full max-w-56 space-y-2 rounded border border-ink-200 bg-white p-2 shadow-lg"
        >
          <div className="text-ink-500">Process</div>
          <div className="flex flex-wrap gap-1">
            {[...PROCESS, ...(allowTransparent ? ["transparent"] : [])].map((c) => (
              <Swatch key={c} colour={c} onPick={onChange} />
            ))}
          </div>
          <div className="text-ink-500">State</div>
          <div className="flex flex-wrap gap-1">
            {STATE.map(([c, t]) => (
              <Swatch key={c} colour={c} title={t} onPick={onChange} />
            ))}
          </div>
          <div className="text-ink-500">All</div>
          <div className="flex flex-wrap gap-1">
            {ALL.map((c, i) => (
              <Swatch key={`${c}${i}`} colour={c} onPick={onChange} />
            ))}
          </div>
          <div className="flex items-center justify-between gap-2">
            <label className="flex items-center gap-1 text-ink-500">
              <input
                type="color"
                aria-label="Pick any colour"
                className="h-5 w-7"
                value={chooserStart(value)}
                onChange={(e) => onChange(e.target.value.toUpperCase())}
              />
              Pick any colour
            </label>
            <button type="button" className="rounded border border-ink-200 px-2 py-0.5" onClick={close}>
              Done
            </button>
          </div>
        </div>
      )}
    </div>
  );
}
