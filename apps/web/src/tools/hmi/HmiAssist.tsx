// The HMI tool's assistant: draws screens through the model, or lays one out
// from the tag table, and applies the result as one undoable change.
import {
  applyScreenResult,
  layoutFromTagTable,
  screenContext,
  type HmiApplication,
  type ScreenMode,
  type ScreenReply,
} from "@kirv/hmi";
import type { LadderTag } from "@kirv/ladder";
import { useState } from "react";
import { AssistantDock, assistantNames, useToolDock, useUndoNewest } from "../../assistant";
import { counted, screenRun, type ScreenRunDeps } from "./core/screenRun";

export interface HmiAssistProps {
  readonly appId: string;
  readonly doc: HmiApplication;
  readonly plcTags: readonly LadderTag[];
  /** The designer's latest document and screen, read when a run needs them. */
  readonly current: () => { doc: HmiApplication; screenId: string | null };
  /** Commits one undoable change with nothing selected. */
  readonly change: (fn: (app: HmiApplication) => HmiApplication) => void;
  readonly undo: () => void;
  readonly generate: ScreenRunDeps["generate"];
}

const SUGGESTIONS = [
  "An overview screen: the motor, its start and stop buttons, and a lamp for each output",
  "A tank mimic with a level bar, a pump that turns green when it runs, and a hi level alarm",
  "Add a trend of the analogue values across the bottom",
  "An alarm banner at the top and a button that acknowledges everything",
];

const DRAWN_FROM_TAGS =
  "drawn straight from the tag table. Every binding on it is real by construction, because it was built from the tags rather than described. Run it before you hand it over.";
const NOTHING_TO_LAY_OUT =
  "There are no tags to lay out. Draw a rung in the ladder editor first, and this will have something to bind to.";

export function HmiAssist({ appId, doc, plcTags, current, change, undo, generate }: HmiAssistProps) {
  const [mode, setMode] = useState<ScreenMode>("extend");
  // The document the assistant's last change made: its Undo works only while that is still the newest.
  const { record, undoProps } = useUndoNewest<HmiApplication>();

  const applyResult = (result: Pick<ScreenReply, "widgets" | "hmiTags" | "alarms" | "background">, how: ScreenMode) => {
    const now = current();
    if (now.screenId === null) return;
    const next = applyScreenResult(now.doc, now.screenId, result, how);
    change(() => next);
    record(next);
  };

  // Built afresh each render, so a run takes the mode chosen when it was sent.
  const run = screenRun({
    mode: () => mode,
    context: (how) => {
      const now = current();
      return screenContext(now.doc, now.screenId, plcTags, how);
    },
    generate,
    apply: applyResult,
    resetMode: () => setMode("extend"),
  });
  const { assistant, dock } = useToolDock({ toolId: "hmi", run, memoryKey: `hmi:${appId}` });

  const layOut = () => {
    const now = current();
    const ctx = screenContext(now.doc, now.screenId, plcTags, "replace");
    const layout = layoutFromTagTable(ctx);
    const n = layout.widgets.length;
    if (n > 0) applyResult({ widgets: layout.widgets, hmiTags: [], alarms: [] }, "replace");
    assistant.record(
      "Lay this out from the tag table.",
      {
        text: n > 0 ? `${counted(n, "object")} ${DRAWN_FROM_TAGS}` : NOTHING_TO_LAY_OUT,
        ...(layout.problems.length > 0 ? { problems: layout.problems } : {}),
        undoable: n > 0,
      },
      [
        {
          id: "layout",
          label: "Laying out every tag in the program",
          state: "done",
          detail: `${plcTags.length} controller tags, ${ctx.size.width}×${ctx.size.height} panel, no model involved`,
        },
      ],
    );
  };

  return (
    <AssistantDock
      {...dock}
      keepInside
      title={assistantNames.hmi}
      placeholder="A tank mimic with a level bar and a pump that turns green when it runs"
      suggestions={SUGGESTIONS}
      {...undoProps(doc, assistant, undo)}
      controls={
        <div className="flex gap-1 text-xs" role="radiogroup" aria-label="How the result is applied">
          {(
            [
              ["extend", "Add to screen"],
              ["replace", "Replace screen"],
            ] as const
          ).map(([value, label]) => (
            <button
              key={value}
              role="radio"
              aria-checked={mode === value}
              className={`rounded border px-2 py-0.5 ${mode === value ? "border-ink-700 bg-ink-700 text-white" : "border-ink-200"}`}
              onClick={() => setMode(value)}
            >
              {label}
            </button>
          ))}
        </div>
      }
      actions={[
        {
          id: "tag-table",
          label: "Lay it out from the tag table",
          hint: "Every tag as a control, no model involved. Every binding real by construction.",
          onSelect: layOut,
        },
      ]}
    />
  );
}
