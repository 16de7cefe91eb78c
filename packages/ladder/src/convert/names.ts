// Names and texts as they are written into converter output.

/**
 * A Structured Text identifier: other characters become "_", a leading digit gets "_" in front.
 * Compilers refuse "_" twice in a row and at the end, so runs of "_" become one and a
 * trailing one goes (LocalArray[0] is LocalArray_0).
 */
export function stIdentifier(name: string): string {
  const id = String(name ?? "")
    .replace(/[^A-Za-z0-9_]/g, "_")
    .replace(/_+/g, "_")
    .replace(/_$/, "");
  if (id === "") return "unnamed";
  return /^[0-9]/.test(id) ? `_${id}` : id;
}

/** True for an optional minus sign, digits, and optionally a point and digits. */
export function isDecimal(text: string): boolean {
  return /^-?\d+(\.\d+)?$/.test(text);
}

/** An operand as a Structured Text value: 0 when empty, a plain decimal as written, else an identifier. */
export function stValue(operand: string | undefined): string {
  if (operand === undefined || operand === "") return "0";
  return isDecimal(operand) ? operand : stIdentifier(operand);
}

/** Escapes &, <, > and the double quote for XML text and attributes. */
export function xmlEscape(text: string): string {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}

/**
 * Text that goes inside a (* … *) comment, with comment delimiters broken apart so
 * the text can neither end the comment early nor open a nested one.
 */
export function commentText(text: string): string {
  return String(text).replace(/\(\*/g, "( *").replace(/\*\)/g, "* )");
}

/** Characters XML 1.0 carries: tab, line feed, carriage return, and the rest outside the surrogates and U+FFFE/U+FFFF. */
const xmlSafe = /^[\t\n\r\u0020-\uD7FF\uE000-\uFFFD]*$/;

/** Text with the characters XML 1.0 does not allow removed (control characters, lone surrogates). */
export function xmlCharacters(text: string): string {
  if (xmlSafe.test(text)) return text;
  let out = "";
  for (let i = 0; i < text.length; i++) {
    const c = text.charCodeAt(i);
    if (c >= 0xd800 && c <= 0xdbff) {
      const next = text.charCodeAt(i + 1);
      if (next >= 0xdc00 && next <= 0xdfff) {
        out += text.slice(i, i + 2);
        i++;
      }
      continue;
    }
    if (c === 0x9 || c === 0xa || c === 0xd || (c >= 0x20 && c <= 0xd7ff) || (c >= 0xe000 && c <= 0xfffd)) {
      out += text[i];
    }
  }
  return out;
}
