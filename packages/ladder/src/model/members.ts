// Member references: a timer or counter is read and written as "Tag.MEMBER".

/** A plain tag name, or a tag name with its member in upper case. */
export interface MemberRef {
  readonly tag: string;
  readonly member?: string;
}

/** Members the controller owns: readable, never writable. */
export const statusMembers: ReadonlySet<string> = new Set(["DN", "TT", "EN"]);

/** Members MOV and the maths instructions may write. */
export const writableMembers: ReadonlySet<string> = new Set(["PRE", "ACC"]);

/** Splits at the first dot when it stands after the first character; otherwise the text is a plain tag. */
export function parseMember(text: string): MemberRef {
  const dot = text.indexOf(".");
  if (dot <= 0) return { tag: text };
  return { tag: text.slice(0, dot), member: text.slice(dot + 1).toUpperCase() };
}
