// The widget patches the property editor writes.
import type { Binding, HmiWidget } from "@kirv/hmi";

/** The typed number, 0 when it is not one. */
export function numberField(text: string): number {
  const n = Number(text);
  return text.trim() === "" || !Number.isFinite(n) ? 0 : n;
}

/** The tag the first setTag or toggleTag of `onPress` writes, or null. */
export function writtenTag(widget: HmiWidget): string | null {
  const set = (widget.onPress ?? []).find((a) => a?.kind === "setTag" || a?.kind === "toggleTag");
  return set === undefined ? null : (set as { target: { tag: string } }).target.tag;
}

/** The value list's choice: "" unbound, "plc:Tag", "hmi:Tag" or "expr". */
export function bindingChoice(value: Binding | undefined): string {
  if (value === undefined) return "";
  return value.kind === "plc" || value.kind === "hmi" ? `${value.kind}:${value.tag}` : value.kind;
}

export function bindingFor(choice: string): Binding | undefined {
  if (choice === "") return undefined;
  if (choice === "expr") return { kind: "expr", source: "{Tag} > 0" };
  const [kind, ...rest] = choice.split(":");
  const tag = rest.join(":");
  return kind === "hmi" ? { kind: "hmi", tag } : { kind: "plc", tag };
}

/** "When this is true": one animation, or none for an empty text. */
export function animationPatch(widget: HmiWidget, when: string): Partial<HmiWidget> {
  if (when.trim() === "") return { animations: [] };
  const fill = widget.animations?.[0]?.fill ?? "#B4531A";
  return { animations: [{ id: "a1", when: { kind: "expr", source: when }, fill }] };
}

/** A typed colour: #rgb, #rrggbb or "transparent" (when allowed); null otherwise. */
export function parseColour(text: string, allowTransparent: boolean): string | null {
  const t = text.trim();
  if (/^#([0-9a-f]{3}|[0-9a-f]{6})$/i.test(t)) return t;
  return allowTransparent && t === "transparent" ? t : null;
}
