// Cuts the first balanced JSON object out of a model's reply and reads it.

export const UNUSABLE_REPLY =
  "The model did not return anything the sheet could take. A larger model usually fixes this.";
export const NO_GEOMETRY = "The model returned no geometry.";

// The text from the first "{" to the brace that balances it; braces inside strings do not count.
export function firstJsonObject(reply: string): string | undefined {
  const start = reply.indexOf("{");
  if (start < 0) return undefined;
  let depth = 0;
  let inString = false;
  for (let i = start; i < reply.length; i++) {
    const ch = reply[i];
    if (inString) {
      if (ch === "\\") i++;
      else if (ch === '"') inString = false;
    } else if (ch === '"') inString = true;
    else if (ch === "{") depth++;
    else if (ch === "}" && --depth === 0) return reply.slice(start, i + 1);
  }
  return undefined;
}

export interface PlacementReply {
  entities: unknown[];
  summary?: string;
}

// Throws with the user-facing text when the reply holds no usable object.
export function readPlacementReply(reply: string): PlacementReply {
  const text = firstJsonObject(reply);
  let parsed: unknown;
  try {
    parsed = text === undefined ? undefined : JSON.parse(text);
  } catch {
    parsed = undefined;
  }
  if (!parsed || typeof parsed !== "object" || Array.isArray(parsed)) throw new Error(UNUSABLE_REPLY);
  const record = parsed as { entities?: unknown; summary?: unknown };
  if (!Array.isArray(record.entities)) throw new Error(NO_GEOMETRY);
  return {
    entities: record.entities,
    ...(typeof record.summary === "string" ? { summary: record.summary } : {}),
  };
}
