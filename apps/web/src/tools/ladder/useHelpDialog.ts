// The help dialog's topic while open; F1 opens it at the first topic (the open dialog
// closes itself on F1). Each opening counts, so the dialog starts afresh with an
// empty search.

import { useCallback, useState } from "react";
import { useKeyLayer } from "../../ui/useKeyLayer";

export function useHelpDialog() {
  const [help, setHelp] = useState<{ topic: string; opening: number } | null>(null);
  const open = useCallback((topic = "start") => setHelp((h) => ({ topic, opening: (h?.opening ?? 0) + 1 })), []);
  const close = useCallback(() => setHelp(null), []);
  useKeyLayer((event) => {
    if (event.key !== "F1") return false;
    open();
    return true;
  });
  return { help, open, close };
}
