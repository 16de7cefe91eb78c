import type { CadEntity } from "../model/types";
import { newEntityId } from "../model/ids";
import { findSymbol } from "../library/symbols";
import { pointSchema } from "../validate/schemas";
import { validateEntities } from "../validate/validateDrawing";

export interface BuiltPlacement {
  entities: CadEntity[];
  fromLibrary: number;
  // One line per reply entity dropped.
  dropped: string[];
}

// A layer name the drawing can hold: non-empty, one line, no control characters.
function usableLayer(value: unknown, fallback: string): string {
  // eslint-disable-next-line no-control-regex
  return typeof value === "string" && value.trim() !== "" && !/[\u0000-\u001f\u007f]/.test(value) ? value : fallback;
}

// Turns a model's reply entities into drawing entities: library symbols built where they
// are placed, every primitive checked by the drawing's validator; the rest dropped.
export function buildPlacement(raw: readonly unknown[], activeLayer: string): BuiltPlacement {
  const entities: CadEntity[] = [];
  const dropped: string[] = [];
  let fromLibrary = 0;
  raw.forEach((item, index) => {
    const record = item && typeof item === "object" && !Array.isArray(item) ? (item as Record<string, unknown>) : null;
    if (!record) {
      dropped.push(`Dropped entity ${index + 1}: not an object`);
      return;
    }
    if (record.type === "symbol") {
      const symbol = typeof record.symbol === "string" ? findSymbol(record.symbol) : undefined;
      const at = pointSchema.safeParse(record.at);
      if (!symbol || !at.success) {
        dropped.push(
          `Dropped entity ${index + 1} (symbol): ${symbol ? "no point to place it at" : "not in the library"}`,
        );
        return;
      }
      // A symbol keeps the library's own layers.
      entities.push(...symbol.build(at.data));
      fromLibrary++;
      return;
    }
    const checked = validateEntities([
      { ...record, id: newEntityId("ai"), layer: usableLayer(record.layer, activeLayer) },
    ]);
    entities.push(...checked.value);
    // Notes count from the reply's own order.
    dropped.push(...checked.notes.map((note) => note.replace("entity 1 ", `entity ${index + 1} `)));
  });
  return { entities, fromLibrary, dropped };
}
