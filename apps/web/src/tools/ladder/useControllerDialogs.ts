// The controller's timed dialogs (going online, download, upload) and the fault
// mark of the last compile or download, as the editor holds them.

import { useMemo, useRef, useState } from "react";
import type { TransferKind } from "@kirv/ladder";
import type { ControllerDialogs } from "./operations/transferOperations";

export function useControllerDialogs() {
  const [online, setOnline] = useState(false);
  const [transfer, setTransfer] = useState<TransferKind | null>(null);
  const [problems, setProblems] = useState(0);
  // What follows the transfer overlay once it is done, such as going online after a download.
  const afterTransfer = useRef<(() => void) | null>(null);
  const dialogs: ControllerDialogs = useMemo(
    () => ({
      showTransfer: (kind, then) => {
        afterTransfer.current = then ?? null;
        setTransfer(kind);
      },
      goOnline: () => setOnline(true),
      setProblems,
    }),
    [],
  );
  return {
    online,
    transfer,
    problems,
    dialogs,
    closeOnline: () => setOnline(false),
    closeTransfer: () => {
      setTransfer(null);
      const then = afterTransfer.current;
      afterTransfer.current = null;
      then?.();
    },
  };
}
