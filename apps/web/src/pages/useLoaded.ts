// Runs one read when a page opens (and again when its key changes) and tracks its
// outcome. A reply that arrives after the page moved on is dropped.
import { useLayoutEffect, useState } from "react";

export type Loaded<T> = { state: "loading" } | { state: "ready"; value: T } | { state: "failed"; reason: unknown };

export function useLoaded<T>(read: () => Promise<T>, key: unknown = null): Loaded<T> {
  const [loaded, setLoaded] = useState<{ key: unknown; result: Loaded<T> }>({ key, result: { state: "loading" } });

  // Asked for as the page is committed, so the answer can come while the first frame is drawn.
  useLayoutEffect(() => {
    let current = true;
    read().then(
      (value) => current && setLoaded({ key, result: { state: "ready", value } }),
      (reason: unknown) => current && setLoaded({ key, result: { state: "failed", reason } }),
    );
    return () => {
      current = false;
    };
    // The read is the page's own; only its key says when to read again.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [key]);

  return Object.is(loaded.key, key) ? loaded.result : { state: "loading" };
}
