// Copies text to the clipboard and says "Copied" for a while. Clipboard failures are ignored.
import { useEffect, useState } from "react";

export function useCopied(ms: number): [boolean, (text: string) => void] {
  const [copiedAt, setCopiedAt] = useState<number | null>(null);
  useEffect(() => {
    if (copiedAt === null) return;
    const timer = setTimeout(() => setCopiedAt(null), ms);
    return () => clearTimeout(timer);
  }, [copiedAt, ms]);
  const copy = (text: string) => {
    navigator.clipboard?.writeText(text).then(
      () => setCopiedAt(Date.now()),
      () => {},
    );
  };
  return [copiedAt !== null, copy];
}
