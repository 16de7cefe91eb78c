// Finds the tag a model meant: exact names first, then names that differ only
// in case, underscores, blanks and hyphens, unless two tags share that form.

import type { LadderTag } from "@kirv/ladder";

const MEMBERS = new Set(["DN", "TT", "EN", "ACC", "PRE"]);
const keyOf = (name: string): string => name.toLowerCase().replace(/[_ -]/g, "");

class NameSet {
  readonly exact = new Set<string>();
  readonly byKey = new Map<string, string>();
  readonly ambiguous = new Set<string>();

  add(name: string): void {
    this.exact.add(name);
    const key = keyOf(name);
    const had = this.byKey.get(key);
    if (had === undefined) this.byKey.set(key, name);
    else if (had !== name) this.ambiguous.add(key);
  }

  find(name: string): string | undefined {
    if (this.exact.has(name)) return name;
    const key = keyOf(name);
    return this.ambiguous.has(key) ? undefined : this.byKey.get(key);
  }
}

export interface ResolvedTag {
  readonly name: string;
  readonly repaired: boolean;
}

export class TagIndex {
  private readonly plc = new NameSet();
  private readonly hmi = new NameSet();
  private readonly types = new Map<string, string>();

  constructor(plcTags: readonly Pick<LadderTag, "name" | "type">[], hmiTags: readonly { readonly name: string }[]) {
    for (const t of plcTags) {
      this.plc.add(t.name);
      this.types.set(t.name, t.type);
    }
    for (const t of hmiTags) this.hmi.add(t.name);
  }

  /** The first name of a key keeps it, as for every other tag. */
  addHmiTag(name: string): void {
    const key = keyOf(name);
    this.hmi.exact.add(name);
    if (!this.hmi.byKey.has(key)) this.hmi.byKey.set(key, name);
  }

  resolve(source: "plc" | "hmi", name: string): ResolvedTag | undefined {
    const dot = name.indexOf(".");
    const base = dot < 0 ? name : name.slice(0, dot);
    const member = dot < 0 ? undefined : name.slice(dot + 1).toUpperCase();
    if (member !== undefined && (source !== "plc" || !MEMBERS.has(member))) return undefined;
    const found = (source === "plc" ? this.plc : this.hmi).find(base);
    if (found === undefined) return undefined;
    if (member === undefined) return { name: found, repaired: found !== name };
    const type = this.types.get(found);
    if (type !== "TIMER" && type !== "COUNTER") return undefined;
    const resolved = `${found}.${member}`;
    return { name: resolved, repaired: resolved !== name };
  }
}
