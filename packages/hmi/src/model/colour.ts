// Colour text as documents carry it: hex, a colour word, or rgb()/hsl() with
// plain numbers. Nothing else may reach a style, so nothing can load an address.

const COLOUR = /^(#[0-9a-f]{3,8}|[a-z]{3,30}|(rgb|rgba|hsl|hsla)\([0-9.,%\s/+-]*\))$/i;

/** True for a colour form that is safe to put in a style. */
export function isColourText(value: unknown): value is string {
  return typeof value === "string" && COLOUR.test(value.trim());
}
