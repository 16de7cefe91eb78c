// The Properties panel's fields for one selected entity, and the edits they make.
import { formatLength, type CadEntity, type CadPoint } from "@kirv/cad";

export type PropertyField =
  | { kind: "point"; key: string; label: string; value: CadPoint }
  | { kind: "number"; key: string; label: string; value: number; min?: number; suffix?: string }
  | { kind: "text"; key: string; label: string; value: string; multiline?: boolean; placeholder?: string }
  | { kind: "readonly"; key: string; label: string; value: string }
  | { kind: "check"; key: string; label: string; value: boolean };

export const OVERRIDE_NOTE =
  'Empty measures the geometry. Fill it only for a dimension that is deliberately not its own measurement, like "typ." or "ref".';

// Whole numbers as they are, others with two decimals.
export const formatNumber = (n: number): string => (Number.isInteger(n) ? String(n) : n.toFixed(2));

const point = (key: string, label: string, value: CadPoint): PropertyField => ({ kind: "point", key, label, value });
const distance = (a: CadPoint, b: CadPoint) => Math.hypot(b.x - a.x, b.y - a.y);

// The fields after the type and the layer, by type.
export function entityFields(e: CadEntity): PropertyField[] {
  switch (e.type) {
    case "line":
      return [
        point("a", "From", e.a),
        point("b", "To", e.b),
        { kind: "readonly", key: "length", label: "Length", value: `${formatLength(distance(e.a, e.b))} mm` },
      ];
    case "rect":
      return [
        point("a", "Corner 1", e.a),
        point("b", "Corner 2", e.b),
        {
          kind: "readonly",
          key: "size",
          label: "Size",
          value: `${formatLength(Math.abs(e.b.x - e.a.x))} x ${formatLength(Math.abs(e.b.y - e.a.y))} mm`,
        },
      ];
    case "dimension":
      return [
        point("a", "From", e.a),
        point("b", "To", e.b),
        { kind: "readonly", key: "length", label: "Length", value: `${formatLength(distance(e.a, e.b))} mm` },
        { kind: "number", key: "offset", label: "Offset", value: e.offset },
        { kind: "number", key: "height", label: "Text height", value: e.height, min: 0.5 },
        {
          kind: "text",
          key: "label",
          label: "Override",
          value: e.label ?? "",
          placeholder: formatLength(distance(e.a, e.b)),
        },
      ];
    case "circle":
    case "arc":
      return [
        point("c", "Centre", e.c),
        { kind: "number", key: "r", label: "Radius", value: e.r, min: 0.01 },
        ...(e.type === "arc"
          ? ([
              { kind: "number", key: "start", label: "Start angle", value: e.start, suffix: "deg" },
              { kind: "number", key: "end", label: "End angle", value: e.end, suffix: "deg" },
            ] as PropertyField[])
          : []),
      ];
    case "text":
      return [
        { kind: "text", key: "text", label: "Text", value: e.text, multiline: true },
        point("at", "At", e.at),
        { kind: "number", key: "height", label: "Height", value: e.height, min: 0.5 },
      ];
    case "polyline":
      return [
        { kind: "readonly", key: "vertices", label: "Vertices", value: String(e.points.length) },
        { kind: "check", key: "closed", label: "Closed", value: e.closed },
      ];
    default:
      return [];
  }
}

// A typed number, or undefined when the text does not read as one.
function readNumber(text: string): number | undefined {
  if (text.trim() === "") return undefined;
  const n = Number(text.trim());
  return Number.isFinite(n) ? n : undefined;
}

export type PropertyInput =
  { key: string; axis: "x" | "y"; text: string } | { key: string; text: string } | { key: string; checked: boolean };

// The entity after one field's edit, or undefined when the input is ignored or changes nothing.
export function editProperty(e: CadEntity, input: PropertyInput): CadEntity | undefined {
  const field = entityFields(e).find((f) => f.key === input.key);
  if (!field) return undefined;
  const record = e as unknown as Record<string, unknown>;
  let value: unknown;
  if (field.kind === "point" && "axis" in input) {
    const n = readNumber(input.text);
    if (n === undefined) return undefined;
    value = { ...field.value, [input.axis]: n };
  } else if (field.kind === "number" && "text" in input) {
    const n = readNumber(input.text);
    if (n === undefined) return undefined;
    value = field.min === undefined ? n : Math.max(field.min, n);
  } else if (field.kind === "text" && "text" in input) {
    if (field.key === "label" && input.text === "") {
      if (!("label" in record)) return undefined;
      const { label: _removed, ...rest } = record;
      return rest as unknown as CadEntity;
    }
    value = input.text;
  } else if (field.kind === "check" && "checked" in input) {
    value = input.checked;
  } else {
    return undefined;
  }
  if (JSON.stringify(record[field.key]) === JSON.stringify(value)) return undefined;
  return { ...e, [field.key]: value } as CadEntity;
}

// The layer shared by every entity, or "mixed".
export function commonLayer(entities: readonly CadEntity[]): string {
  const first = entities[0]?.layer;
  return first !== undefined && entities.every((e) => e.layer === first) ? first : "mixed";
}
