// What the editor says as it opens: a project that could not be opened (and the way
// back), the repair of a damaged program, and the marks the page-open benchmark reads.
import { useEffect, useRef, useState } from "react";
import type { LogLine } from "@kirv/ladder";
import type { LoadedProps } from "./editorProps";

export function useOpeningNotes(
  { missing, onBack, repairs }: LoadedProps,
  addLog: (line: LogLine) => void,
  saveError: string | null,
) {
  const missingLine = missing && onBack ? "That project could not be opened. It may have been deleted." : null;
  // Marks for the page-open benchmark: the editor's first commit and the frame after it.
  useEffect(() => {
    performance.mark("ladder-editor-mounted");
    const frame = requestAnimationFrame(() => performance.mark("ladder-editor-painted"));
    return () => cancelAnimationFrame(frame);
  }, []);

  useEffect(() => {
    if (!missing || !onBack) return;
    const timer = setTimeout(onBack, 1200);
    return () => clearTimeout(timer);
  }, [missing, onBack]);

  const [repairLine, setRepairLine] = useState(repairs ?? "");
  // The repair goes into Messages once, as the program opens.
  const repairLogged = useRef(false);
  useEffect(() => {
    if (repairLogged.current) return;
    repairLogged.current = true;
    const text = repairs ?? "";
    if (text !== "") addLog({ level: "warning", source: "load", text });
  }, [addLog, repairs]);

  return { errorLine: saveError ?? missingLine, repairLine, closeRepair: () => setRepairLine("") };
}
