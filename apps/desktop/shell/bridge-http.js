// The page side of the development host (HTTP). Served as /__kirv/bridge.js and
// loaded by a script tag ahead of the page's own scripts; it gives the page the
// same window.__KIRV__ as the desktop shell's bridge.
//
// Calls go out as POST /__kirv/invoke, one at a time, so the host receives them
// in the order the page made them; the host only acknowledges them. Answers and
// events come back over one server-sent-events stream in the order the back end
// produced them, so a command's events reach the page before its answer.
(() => {
  if (window.__KIRV__) return;
  const token = "__KIRV_CHANNEL_TOKEN__";
  const client = crypto.randomUUID();
  const pending = new Map();
  const listeners = new Map();
  let nextId = 1;
  let refused = null; // once set, every call rejects with this text

  const settle = (id, ok, value) => {
    const call = pending.get(id);
    if (!call) return;
    pending.delete(id);
    if (ok) call.resolve(value);
    else call.reject(String(value));
  };

  const dispatch = (event, payload) => {
    const set = listeners.get(event);
    if (!set) return;
    for (const entry of [...set]) {
      try {
        entry.handler(payload);
      } catch (e) {
        console.error(e);
      }
    }
  };

  const rejectPending = (text) => {
    for (const id of [...pending.keys()]) settle(id, false, text);
  };

  let markReady;
  const ready = new Promise((resolve) => (markReady = resolve));
  const stream = new EventSource(`/__kirv/events?client=${client}&token=${token}`);
  stream.onmessage = (message) => {
    let m;
    try {
      m = JSON.parse(message.data);
    } catch {
      return;
    }
    if (m.type === "ready") markReady();
    else if (m.type === "answer") settle(m.id, m.ok, m.value);
    else if (m.type === "event") dispatch(m.event, m.payload);
    else if (m.type === "lost") rejectPending("the development host's event stream lost messages");
  };
  stream.onerror = () => {
    // While connecting again the browser resumes where it left off; a stream
    // that the host refused is closed for good.
    if (stream.readyState !== EventSource.CLOSED) return;
    refused = "the development host refused the page's event stream";
    markReady();
    rejectPending(refused);
  };

  // While the page unloads its event stream is already closed: calls made then (the
  // editor's last save) still go out, and their answers are not awaited.
  let unloading = false;
  window.addEventListener("pagehide", () => (unloading = true));
  window.addEventListener("pageshow", () => (unloading = false));

  const post = async (id, cmd, args) => {
    await ready;
    if (refused && !unloading) throw refused;
    let response;
    try {
      const body = JSON.stringify({ id, token, cmd, args });
      response = await fetch("/__kirv/invoke", {
        method: "POST",
        headers: { "Content-Type": "application/json", "Kirv-Token": token, "Kirv-Client": client },
        body,
        // A call made as the page unloads (the editor's last save) still reaches the host;
        // the browser carries such requests only up to 64 kB.
        keepalive: body.length < 60000 && new TextEncoder().encode(body).length < 60000,
      });
    } catch (e) {
      throw `the development host is not reachable: ${e}`;
    }
    if (response.status !== 202) throw (await response.text()) || `the development host answered ${response.status}`;
  };

  let sending = Promise.resolve();
  const invoke = (cmd, args) =>
    new Promise((resolve, reject) => {
      const id = nextId++;
      pending.set(id, { resolve, reject });
      sending = sending.then(() => post(id, cmd, args ?? {})).catch((text) => settle(id, false, text));
    });

  Object.defineProperty(window, "__KIRV__", {
    configurable: false,
    writable: false,
    value: Object.freeze({
      invoke,
      listen(event, handler) {
        let set = listeners.get(event);
        if (!set) listeners.set(event, (set = new Set()));
        const entry = { handler };
        set.add(entry);
        return () => set.delete(entry);
      },
      settle,
      dispatch,
    }),
  });
})();
