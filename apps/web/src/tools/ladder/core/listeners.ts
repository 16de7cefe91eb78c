// The listeners of a store: the subscribe function React's external stores take, and
// the call that tells every listener of a change.

export interface Listeners {
  /** Adds the listener; returns its removal. */
  subscribe: (listener: () => void) => () => void;
  notify: () => void;
}

export function createListeners(): Listeners {
  const listeners = new Set<() => void>();
  return {
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    notify() {
      for (const listener of listeners) listener();
    },
  };
}
