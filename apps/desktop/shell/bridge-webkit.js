// The page side of the desktop shell's message channel (WebKitGTK).
// Injected into the app's own top-level pages before their scripts run.
// A call is posted as {id, token, cmd, args}; the shell answers through
// __KIRV__.settle(id, ok, value) and delivers events through __KIRV__.dispatch,
// both on one first-in-first-out path, so a command's events precede its answer.
(() => {
  if (window.__KIRV__) return;
  const token = "__KIRV_CHANNEL_TOKEN__";
  const channel = window.webkit.messageHandlers.kirv;
  const pending = new Map();
  const listeners = new Map();
  let nextId = 1;

  const send = (cmd, args) =>
    new Promise((resolve, reject) => {
      const id = nextId++;
      pending.set(id, { resolve, reject });
      channel.postMessage(JSON.stringify({ id, token, cmd, args: args ?? {} }));
    });

  Object.defineProperty(window, "__KIRV__", {
    configurable: false,
    writable: false,
    value: Object.freeze({
      invoke: send,
      listen(event, handler) {
        let set = listeners.get(event);
        if (!set) listeners.set(event, (set = new Set()));
        const entry = { handler };
        set.add(entry);
        return () => set.delete(entry);
      },
      settle(id, ok, value) {
        const call = pending.get(id);
        if (!call) return;
        pending.delete(id);
        if (ok) call.resolve(value);
        else call.reject(String(value));
      },
      dispatch(event, payload) {
        const set = listeners.get(event);
        if (!set) return;
        for (const entry of [...set]) {
          try {
            entry.handler(payload);
          } catch (e) {
            console.error(e);
          }
        }
      },
    }),
  });
})();
