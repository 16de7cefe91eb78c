// A message as the chat page holds it.
export interface PageMessage {
  id: string;
  role: "user" | "assistant" | "system";
  content: string;
}

/** The page's role of a stored message: anything but assistant and system is the user's. */
export function pageRole(role: string): PageMessage["role"] {
  return role === "assistant" || role === "system" ? role : "user";
}
