// The kinds a designer adds from the Insert menu and the Tools panel, in the order shown.
import { WIDGET_KINDS } from "@kirv/hmi";

const NOT_INSERTED = new Set(["selector", "alarmHistory", "symbol"]);

export const INSERT_KINDS: readonly { readonly kind: string; readonly label: string }[] = WIDGET_KINDS.flatMap((k) =>
  k.label === undefined || NOT_INSERTED.has(k.kind) ? [] : [{ kind: k.kind, label: k.label }],
);
