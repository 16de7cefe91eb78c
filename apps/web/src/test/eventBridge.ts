// The fake shell with events: pages subscribe as they do to the real bridge, and the
// test emits payloads to whatever is subscribed at that moment.
import { installFakeBridge, type FakeBridge, type Handler } from "./fakeBridge";

export interface EventBridge extends FakeBridge {
  emit(event: string, payload: unknown): void;
  /** Names subscribed right now. */
  subscribed(): string[];
}

export function installEventBridge(handlers: Record<string, Handler> = {}): EventBridge {
  return addEvents(installFakeBridge(handlers));
}

/** Gives an installed fake shell working subscriptions. */
export function addEvents(fake: FakeBridge): EventBridge {
  const listeners = new Map<string, Set<(payload: unknown) => void>>();
  window.__KIRV__!.listen = (event, handler) => {
    if (!listeners.has(event)) listeners.set(event, new Set());
    listeners.get(event)!.add(handler);
    return () => {
      listeners.get(event)?.delete(handler);
      if (listeners.get(event)?.size === 0) listeners.delete(event);
    };
  };
  return Object.assign(fake, {
    emit: (event: string, payload: unknown) => listeners.get(event)?.forEach((handler) => handler(payload)),
    subscribed: () => [...listeners.keys()],
  });
}

/** Emits a whole reply on a chat channel: one event per piece, then the end. */
export function emitReply(bridge: EventBridge, channel: string, pieces: string[], error?: string): void {
  for (const piece of pieces) bridge.emit(`chat-stream:${channel}`, piece);
  if (error !== undefined) bridge.emit(`chat-stream-error:${channel}`, error);
  bridge.emit(`chat-stream-end:${channel}`, null);
}
