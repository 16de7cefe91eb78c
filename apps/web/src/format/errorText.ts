// How pages turn a rejection into text. The back end rejects with plain strings, so a
// plain-text rejection carries the reason just as an error object's message does.

/** The text a rejection carries: an Error's message or a non-empty string; null otherwise. */
export function reasonText(reason: unknown): string | null {
  if (reason instanceof Error) return reason.message;
  return typeof reason === "string" && reason !== "" ? reason : null;
}

/** The rejection's own text (an Error's message or a plain string), otherwise the given fallback sentence. */
export function errorMessage(reason: unknown, fallback: string): string {
  return reasonText(reason) ?? fallback;
}

/** The rejection's message when it is an Error, otherwise the rejection itself as text. */
export function errorAsText(reason: unknown): string {
  return reason instanceof Error ? reason.message : String(reason);
}
