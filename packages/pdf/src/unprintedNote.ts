// What an export adds to its message when some characters printed as the replacement mark.

/** What a character no bundled face has prints as. */
export const REPLACEMENT_MARK = "\uFFFD";

const SHOWN = 12;

/** A character as the message shows it: itself, or its code point when it cannot be seen. */
function shown(char: string): string {
  if (!/^[\p{C}\p{Z}\p{M}]$/u.test(char)) return char;
  return `U+${(char.codePointAt(0) ?? 0).toString(16).toUpperCase().padStart(4, "0")}`;
}

/** The note naming the characters no face could print ("" when there are none). */
export function unprintedNote(chars: readonly string[]): string {
  if (chars.length === 0) return "";
  const listed = chars.slice(0, SHOWN).map(shown).join(" ");
  const more = chars.length > SHOWN ? ` and ${chars.length - SHOWN} more` : "";
  const count = chars.length === 1 ? "1 character" : `${chars.length} characters`;
  return `${count} could not be printed and show as ${REPLACEMENT_MARK}: ${listed}${more}.`;
}
