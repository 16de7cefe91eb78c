// Page behaviour that comes from the shell's services rather than the front end:
// links that leave for the system's default handler, a non-blocking alert and a
// confirm that answers a Promise of true or false. Runs after the bridge script.
(() => {
  const OPENABLE = new Set(["http:", "https:", "mailto:", "tel:"]);
  const shell = window.__KIRV__;

  window.addEventListener("click", (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    const anchor = event.composedPath().find((node) => node instanceof HTMLAnchorElement);
    if (!anchor) return;
    const href = anchor.getAttribute("href");
    if (!href) return;
    if (anchor.target !== "_blank" && !event.ctrlKey && !event.shiftKey) return;
    let url;
    try {
      url = new URL(anchor.href);
    } catch {
      return;
    }
    if (!OPENABLE.has(url.protocol)) return;
    event.preventDefault();
    shell.invoke("shell:opener.open_url", { url: url.href }).catch((e) => console.error(e));
  });

  window.alert = (message) => {
    shell.invoke("shell:dialog.message", { message: String(message ?? "") }).catch((e) => console.error(e));
  };

  window.confirm = (message) =>
    shell.invoke("shell:dialog.confirm", { message: String(message ?? "") }).then(
      (answer) => answer === true,
      () => false,
    );
})();
