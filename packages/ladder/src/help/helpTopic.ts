// The shape of a help topic: a title, a one-line summary, search words and blocks.

import type { InstructionGroup } from "../model/instructions";

export type HelpBlock =
  | { readonly kind: "p"; readonly text: string }
  | { readonly kind: "note"; readonly text: string }
  | { readonly kind: "steps"; readonly items: readonly string[] }
  | { readonly kind: "list"; readonly items: readonly string[] }
  | { readonly kind: "keys"; readonly items: readonly (readonly [string, string])[] }
  | { readonly kind: "instructions"; readonly group: InstructionGroup };

export interface HelpTopic {
  readonly id: string;
  readonly title: string;
  readonly summary: string;
  readonly keywords: readonly string[];
  readonly body: readonly HelpBlock[];
}
