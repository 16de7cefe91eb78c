// A stand-in for the shell's bridge in tests: answers each command from a table and
// records every call. A handler that throws makes the call reject with what it threw,
// as the back end rejects with its plain error text.

export type Handler = (args: Record<string, unknown>) => unknown;

export interface FakeBridge {
  calls: Array<[string, Record<string, unknown>]>;
  callsOf(cmd: string): Array<Record<string, unknown>>;
  handlers: Record<string, Handler>;
}

export function installFakeBridge(handlers: Record<string, Handler> = {}): FakeBridge {
  const fake: FakeBridge = {
    calls: [],
    callsOf: (cmd) => fake.calls.filter(([name]) => name === cmd).map(([, args]) => args),
    handlers,
  };
  window.__KIRV__ = {
    invoke: (cmd, args = {}) => {
      fake.calls.push([cmd, args]);
      const handler = fake.handlers[cmd];
      if (!handler) return Promise.reject(`Command ${cmd} not found`);
      try {
        return Promise.resolve(handler(args));
      } catch (reason) {
        return Promise.reject(reason);
      }
    },
    listen: () => () => {},
  };
  return fake;
}

/** A promise whose settling the test controls. */
export function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (reason: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}
