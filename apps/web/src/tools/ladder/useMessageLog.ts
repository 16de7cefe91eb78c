// The editor's message log as React state; the grouping and the cap are in core/messageLog.

import { useCallback, useState } from "react";
import type { LogLine } from "@kirv/ladder";
import { type LogEntry, logMessage } from "./core/messageLog";

export function useMessageLog() {
  const [log, setLog] = useState<readonly LogEntry[]>([]);
  const addLog = useCallback((line: LogLine) => setLog((entries) => logMessage(entries, line, Date.now())), []);
  const clearLog = useCallback(() => setLog([]), []);
  return { log, addLog, clearLog };
}
