// The editor's toolbar: save state, cross links, transfer and simulation controls.
import type { ReactNode } from "react";
import { ArrowLeft, BookOpen, Compass, Play, RotateCcw, Square } from "lucide-react";
import { helpTopicTitle, scanMsChoices } from "@kirv/ladder";
import { joinClasses } from "../../ui/joinClasses";
import { HelpTip } from "./HelpTip";
import { SavePill, type SavePillState } from "./SavePill";
import type { ActionButton } from "./actions/ladderActions";

export interface CrossLink {
  label: string;
  href: string;
  hint?: string;
}

export interface ToolbarProps {
  save: SavePillState;
  crossLinks: readonly CrossLink[];
  onCrossLink: (link: CrossLink) => void;
  /** A button's command, from the editor's table of actions. */
  button: (id: string) => ActionButton;
  controllerLoaded: boolean;
  running: boolean;
  /** The scan count, drawn by a part that follows the scans so the bar does not. */
  scanCount: ReactNode;
  scanMs: number;
  onScanMs: (ms: number) => void;
  /** The tour button is flagged until a tour has ended once. */
  tourFlagged?: boolean;
  /** Opens the manual at a topic. */
  onHelp?: (topic: string) => void;
}

const tool = "inline-flex h-7 items-center gap-1.5 rounded px-2.5 text-[11.5px] font-medium";

export function Toolbar(props: ToolbarProps) {
  const { save, crossLinks, controllerLoaded, running, onHelp, button } = props;
  const [back, compile, download, upload] = [button("close"), button("compile"), button("download"), button("upload")];
  const [simulate, stop, reset] = [button("simulate"), button("stop"), button("reset")];
  const [tour, manual] = [button("tour"), button("manual")];
  const tip = (label: string, text: string, topic: string, control: ReactNode) => (
    <HelpTip label={label} text={text} topicTitle={helpTopicTitle(topic)} onOpenHelp={onHelp && (() => onHelp(topic))}>
      {control}
    </HelpTip>
  );
  return (
    <div
      data-tour="toolbar"
      className="flex min-h-11 flex-wrap items-center gap-1.5 border-b border-[#e2e8f0] bg-white px-2.5 py-1"
    >
      <SavePill state={save} onSave={button("save").onClick} />
      {!back.disabled &&
        tip(
          "Projects",
          "Back to your list of projects.",
          "saving",
          <button
            type="button"
            aria-label="Back to your projects"
            onClick={back.onClick}
            className={joinClasses(tool, "w-7 justify-center px-0 text-ink-700 hover:bg-ink-100")}
          >
            <ArrowLeft size={14} aria-hidden />
          </button>,
        )}
      {crossLinks.map((link) => (
        <HelpTip
          key={link.href}
          label={link.label}
          text={link.hint ?? `Open ${link.label} on this program.`}
          topicTitle={helpTopicTitle("saving")}
          onOpenHelp={onHelp && (() => onHelp("saving"))}
        >
          <button
            type="button"
            aria-label={link.label}
            onClick={() => props.onCrossLink(link)}
            className={joinClasses(tool, "border border-ink-200 text-ink-700 hover:bg-ink-50")}
          >
            {link.label}
          </button>
        </HelpTip>
      ))}
      <span className="mx-1 h-5 w-px bg-ink-200" />
      <span data-tour="transfer-group" className="flex items-center gap-1.5">
        {tip(
          "Compile",
          "Check the program for problems without running it. Anything found is listed in Messages.",
          "transfer",
          <button
            type="button"
            onClick={compile.onClick}
            className={joinClasses(tool, "text-ink-700 hover:bg-ink-100")}
          >
            {compile.label}
          </button>,
        )}
        {tip(
          "Download",
          "Send this program into the controller. Editor → PLC, this is the direction that catches everybody out.",
          "transfer",
          <button
            type="button"
            onClick={download.onClick}
            className={joinClasses(tool, "bg-[#2891FF] text-white hover:bg-[#1d4ed8]")}
          >
            Download
          </button>,
        )}
        {tip(
          "Upload",
          controllerLoaded
            ? "Read back the program the controller is holding. PLC → editor."
            : "Nothing has been downloaded yet, so there is nothing to read back.",
          "transfer",
          <button
            type="button"
            disabled={upload.disabled}
            onClick={upload.onClick}
            className={joinClasses(tool, "text-ink-700 hover:bg-ink-100 disabled:opacity-35")}
          >
            Upload
          </button>,
        )}
        {tip(
          controllerLoaded ? "Controller loaded" : "Controller empty",
          controllerLoaded
            ? "The controller is holding a program. Press Simulate to run it."
            : "Nothing has been downloaded yet. Press Download to transfer your program in.",
          "transfer",
          <span
            aria-label={controllerLoaded ? "PLC loaded" : "PLC empty"}
            tabIndex={0}
            className={joinClasses(
              "inline-flex h-[22px] items-center gap-1 rounded-full px-2 font-mono text-[10.5px]",
              controllerLoaded ? "bg-[#dcfce7] text-[#15803d]" : "bg-ink-100 text-ink-600",
            )}
          >
            <span className={joinClasses("h-2 w-2 rounded-full", controllerLoaded ? "bg-[#16a34a]" : "bg-ink-300")} />
            PLC
          </span>,
        )}
      </span>
      <span className="mx-1 h-5 w-px bg-ink-200" />
      {tip(
        "Simulate",
        "Run the program and watch power flow through the rungs.",
        "simulator",
        running ? (
          <button
            type="button"
            onClick={stop.onClick}
            className={joinClasses(tool, "border border-[#e9a69e] bg-[#fbeae8] text-[#b3382c]")}
          >
            <Square size={12} aria-hidden /> {stop.label}
          </button>
        ) : (
          <button
            type="button"
            onClick={simulate.onClick}
            className={joinClasses(tool, "bg-[#16a34a] text-white hover:bg-[#15803d]")}
          >
            <Play size={12} aria-hidden /> {simulate.label}
          </button>
        ),
      )}
      {tip(
        "Reset",
        "Stop, and clear every output, timer and counter back to zero.",
        "simulator",
        <button
          type="button"
          aria-label={reset.label}
          onClick={reset.onClick}
          className={joinClasses(tool, "text-ink-700 hover:bg-ink-100")}
        >
          <RotateCcw size={12} aria-hidden />
        </button>,
      )}
      {tip(
        "Scan rate",
        "How long the controller takes over one pass of the program. Slow it down to watch what is happening.",
        "simulator",
        <select
          aria-label="Scan rate"
          value={props.scanMs}
          onChange={(event) => props.onScanMs(Number(event.target.value))}
          className="h-[26px] rounded border border-ink-200 bg-white px-1 text-[11.5px]"
        >
          {scanMsChoices.map((ms) => (
            <option key={ms} value={ms}>
              {ms} ms
            </option>
          ))}
        </select>,
      )}
      {running && (
        <span className="inline-flex items-center gap-1 font-mono text-[10.5px] text-success">
          <span className="h-2 w-2 animate-pulse rounded-full bg-success" />
          {props.scanCount}
        </span>
      )}
      <span className="ml-auto" />
      {!tour.disabled &&
        tip(
          "Take the tour",
          "A short guided walk through the editor. You can leave at any point.",
          "start",
          <button
            type="button"
            aria-label={tour.label}
            data-flagged={props.tourFlagged ? "true" : undefined}
            onClick={tour.onClick}
            className={joinClasses(tool, "relative w-7 justify-center px-0 text-ink-700 hover:bg-ink-100")}
          >
            <Compass size={13} aria-hidden />
            {props.tourFlagged && (
              <span aria-hidden className="absolute top-1 right-1 h-[5px] w-[5px] rounded-full bg-[#35B6BB]" />
            )}
          </button>,
        )}
      {onHelp &&
        tip(
          "Help",
          "Every instruction drawn and explained, every panel, and the mistakes people usually make. F1 anywhere.",
          "start",
          <button
            type="button"
            aria-label={manual.label}
            onClick={manual.onClick}
            className={joinClasses(tool, "w-7 justify-center px-0 text-ink-700 hover:bg-ink-100")}
          >
            <BookOpen size={13} aria-hidden />
          </button>,
        )}
    </div>
  );
}
