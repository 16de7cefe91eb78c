// The transport to the back end. The desktop shell and the development host both
// install `window.__KIRV__` before the page's own scripts run; nothing else in the
// front end touches it.

export type Unlisten = () => void;

export interface ShellBridge {
  invoke(cmd: string, args?: Record<string, unknown>): Promise<unknown>;
  listen(event: string, handler: (payload: unknown) => void): Unlisten;
}

declare global {
  interface Window {
    __KIRV__?: ShellBridge;
  }
}

function bridge(): ShellBridge {
  const b = globalThis.window?.__KIRV__;
  if (!b) throw "the back end is not reachable from this page";
  return b;
}

/** Calls a back-end command; rejects with the back end's plain error text. */
export function invoke<T>(cmd: string, args: Record<string, unknown> = {}): Promise<T> {
  return bridge().invoke(cmd, args) as Promise<T>;
}

/** Subscribes to a back-end event; the answer unsubscribes. */
export function listen<T>(event: string, handler: (payload: T) => void): Unlisten {
  return bridge().listen(event, handler as (payload: unknown) => void);
}
