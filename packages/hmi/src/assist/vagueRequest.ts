// Whether a request says too little to draw from, so the assistant asks first.

const BARE_VERB = /^(make|build|draw|create|do|give me)\b.{0,28}$/;

export const VAGUE_QUESTION =
  "What should this screen be for? Naming the equipment and what the operator does from it is enough.";

export const VAGUE_OPTIONS = [
  "An overview of the whole machine",
  "A tank and its pump",
  "A conveyor, start and stop",
  "Alarms and their history",
] as const;

/** Shorter than 24 characters, or a bare verb with a few words after it. */
export function isVagueRequest(request: string): boolean {
  const text = request.trim().toLowerCase();
  return text.length < 24 || BARE_VERB.test(text);
}
