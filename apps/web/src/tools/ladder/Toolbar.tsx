// The editor's toolbar: save state, cross links, transfer and simulation controls.
import type { ReactNode } from "react";
import { Compass, Play, RotateCcw, Square } from "lucide-react";
import { scanMsChoices } from "@kirv/ladder";
import { joinClasses } from "../../ui/joinClasses";
import { SavePill, type SavePillState } from "./SavePill";

export interface CrossLink {
  label: string;
  href: string;
  hint?: string;
}

export interface ToolbarProps {
  save: SavePillState;
  onSave: () => void;
  crossLinks: readonly CrossLink[];
  onCrossLink: (link: CrossLink) => void;
  onCompile: () => void;
  onDownload: () => void;
  onUpload: () => void;
  controllerLoaded: boolean;
  running: boolean;
  /** The scan count, drawn by a part that follows the scans so the bar does not. */
  scanCount: ReactNode;
  onSimulate: () => void;
  onStop: () => void;
  onReset: () => void;
  scanMs: number;
  onScanMs: (ms: number) => void;
  onTour?: () => void;
  /** The tour button is flagged until a tour has ended once. */
  tourFlagged?: boolean;
}

const tool = "inline-flex h-7 items-center gap-1.5 rounded px-2.5 text-[11.5px] font-medium";

export function Toolbar(props: ToolbarProps) {
  const { save, crossLinks, controllerLoaded, running } = props;
  return (
    <div
      data-tour="toolbar"
      className="flex flex-wrap items-center gap-1.5 border-b border-[#C9D2DC] bg-white px-2 py-1.5"
    >
      <SavePill state={save} onSave={props.onSave} />
      {crossLinks.map((link) => (
        <button
          key={link.href}
          type="button"
          aria-label={link.label}
          title={link.hint ?? `Open ${link.label} on this program.`}
          onClick={() => props.onCrossLink(link)}
          className={joinClasses(tool, "border border-ink-200 text-ink-700 hover:bg-ink-50")}
        >
          {link.label}
        </button>
      ))}
      <span className="mx-1 h-5 w-px bg-ink-200" />
      <span data-tour="transfer-group" className="flex items-center gap-1.5">
        <button type="button" onClick={props.onCompile} className={joinClasses(tool, "text-ink-700 hover:bg-ink-100")}>
          Compile
        </button>
        <button type="button" onClick={props.onDownload} className={joinClasses(tool, "bg-[#2891FF] text-white")}>
          Download
        </button>
        <button
          type="button"
          disabled={!controllerLoaded}
          title={
            controllerLoaded
              ? "Read back the program the controller is holding. PLC → editor."
              : "Nothing has been downloaded yet, so there is nothing to read back."
          }
          onClick={props.onUpload}
          className={joinClasses(tool, "text-ink-700 hover:bg-ink-100 disabled:text-ink-300")}
        >
          Upload
        </button>
        <span
          aria-label={controllerLoaded ? "PLC loaded" : "PLC empty"}
          className="inline-flex items-center gap-1 font-mono text-[10.5px] text-ink-600"
        >
          <span className={joinClasses("h-2 w-2 rounded-full", controllerLoaded ? "bg-success" : "bg-ink-300")} />
          PLC
        </span>
      </span>
      <span className="mx-1 h-5 w-px bg-ink-200" />
      {running ? (
        <button type="button" onClick={props.onStop} className={joinClasses(tool, "bg-[#B3382C] text-white")}>
          <Square size={12} aria-hidden /> Stop
        </button>
      ) : (
        <button type="button" onClick={props.onSimulate} className={joinClasses(tool, "bg-[#35B6BB] text-[#0F2030]")}>
          <Play size={12} aria-hidden /> Simulate
        </button>
      )}
      <button
        type="button"
        aria-label="Reset"
        title="Stop, and clear every output, timer and counter back to zero."
        onClick={props.onReset}
        className={joinClasses(tool, "text-ink-700 hover:bg-ink-100")}
      >
        <RotateCcw size={12} aria-hidden />
      </button>
      <select
        aria-label="Scan rate"
        value={props.scanMs}
        onChange={(event) => props.onScanMs(Number(event.target.value))}
        className="h-7 rounded border border-ink-200 bg-white px-1 text-[11.5px]"
      >
        {scanMsChoices.map((ms) => (
          <option key={ms} value={ms}>
            {ms} ms
          </option>
        ))}
      </select>
      {running && (
        <span className="inline-flex items-center gap-1 font-mono text-[10.5px] text-success">
          <span className="h-2 w-2 animate-pulse rounded-full bg-success" />
          {props.scanCount}
        </span>
      )}
      {props.onTour && (
        <button
          type="button"
          aria-label="Take the guided tour"
          title="Take the tour: A short guided walk through the editor. You can leave at any point."
          data-flagged={props.tourFlagged ? "true" : undefined}
          onClick={props.onTour}
          className={joinClasses(tool, "relative ml-auto text-ink-700 hover:bg-ink-100")}
        >
          <Compass size={13} aria-hidden />
          {props.tourFlagged && (
            <span aria-hidden className="absolute top-1 right-1 h-1.5 w-1.5 rounded-full bg-[#2891FF]" />
          )}
        </button>
      )}
    </div>
  );
}
