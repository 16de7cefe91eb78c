// A text that clears itself a while after it was set; a newer text restarts the time.
import { useCallback, useEffect, useRef, useState } from "react";

export function useTimedText<T>(ms: number): [T | null, (value: T | null) => void] {
  const [value, setValue] = useState<T | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const set = useCallback(
    (next: T | null) => {
      if (timer.current !== null) clearTimeout(timer.current);
      setValue(next);
      timer.current = next === null ? null : setTimeout(() => setValue(null), ms);
    },
    [ms],
  );
  useEffect(
    () => () => {
      if (timer.current !== null) clearTimeout(timer.current);
    },
    [],
  );
  return [value, set];
}
