// "KIRV AI, this conversion": answers questions about the active target's output and notes.
import { useCallback } from "react";
import {
  type ConversionNote,
  type ConversionResult,
  type ConversionTarget,
  type LadderProgram,
  noteCounts,
} from "@kirv/ladder";
import { AssistantDock, type RunContext, useToolDock } from "../../assistant";
import { askTool } from "../monitor/askTool";
import { conversionContext } from "./core/convertTexts";

interface Shown {
  target: ConversionTarget;
  result: ConversionResult;
}

interface Props {
  current: { projectId: string | null; name: string; program: LadderProgram } | null;
  shown: Shown | null;
  saveAllLabel: string;
  onOpenFile: () => void;
  onSaveAll: () => void;
}

function readDetail(shown: Shown | null): string {
  if (!shown) return "Nothing converted yet";
  const notes: readonly ConversionNote[] = shown.result.notes;
  return `${shown.target.name} output, ${notes.length} notes, ${noteCounts(notes).manual} needing a person`;
}

export function ConvertAssistant({ current, shown, saveAllLabel, onOpenFile, onSaveAll }: Props) {
  const run = useCallback(
    async (question: string, context: RunContext) => {
      if (!current || !shown) {
        context.step.start("read", "Reading the conversion");
        context.step.fail("Nothing to talk about yet");
        throw new Error("Open a program first, and this can answer questions about the result.");
      }
      return askTool(question, context, {
        tool: "convert",
        readLabel: "Reading the conversion",
        readDetail: readDetail(shown),
        context: conversionContext(current.name, current.program, shown.target, shown.result),
      });
    },
    [current, shown],
  );
  const { dock } = useToolDock({
    toolId: "convert",
    run,
    memoryKey: current ? `convert:${current.projectId ?? current.name}` : null,
  });
  return (
    <AssistantDock
      {...dock}
      startMode="right"
      title="KIRV AI, this conversion"
      placeholder="What do I do about the timer note?"
      suggestions={[
        "What do I have to do by hand here?",
        "How do the timers differ on the target?",
        "Is this safe to download as it stands?",
      ]}
      actions={[
        {
          id: "open",
          label: "Open a program",
          hint: "L5X from Studio 5000, PLCopen XML, or a KIRV export.",
          onSelect: onOpenFile,
        },
        {
          id: "all",
          label: saveAllLabel,
          hint: "What a migration actually needs, rather than one at a time.",
          onSelect: onSaveAll,
        },
      ]}
      footnote="It explains the conversion and what is left to do. It changes nothing, and it can be wrong: the output is a starting point that a person has to verify."
    />
  );
}
