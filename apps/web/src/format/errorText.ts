// How pages turn a rejection into text. The back end rejects with plain strings, so
// "the message when it is an error object" only applies to failures of the page itself.

/** The rejection's message when it is an Error, otherwise the given fallback sentence. */
export function errorMessage(reason: unknown, fallback: string): string {
  return reason instanceof Error ? reason.message : fallback;
}

/** The rejection's message when it is an Error, otherwise the rejection itself as text. */
export function errorAsText(reason: unknown): string {
  return reason instanceof Error ? reason.message : String(reason);
}
