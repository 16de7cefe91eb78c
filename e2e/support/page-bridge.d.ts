// The shell's interface as the page sees it (window.__KIRV__), for page.evaluate.
export {};

declare global {
  interface Window {
    __KIRV__?: {
      invoke(cmd: string, args?: Record<string, unknown>): Promise<unknown>;
      listen(event: string, handler: (payload: unknown) => void): () => void;
    };
  }
}
