import type { CadDrawing, CadEntity, CadLayer, CadPoint } from "../model/types";
import { defaultLayers, withLayers } from "../model/layers";
import { newEntityId } from "../model/ids";
import { validateEntities } from "../validate/validateDrawing";
import { COORDINATE_LIMIT, entitySchema } from "../validate/schemas";
import { readDxfNumber } from "./dxfNumber";
import { dxfColour } from "./dxfColour";
import { decodeDxfText } from "./dxfText";

export interface SkippedEntry {
  type: string;
  count: number;
}

export type DxfReadResult =
  | { ok: true; drawing: CadDrawing; skipped: SkippedEntry[]; notes: string[]; tooFar: number }
  | { ok: false; error: string };

export const BINARY_DXF_ERROR = "This is a binary DXF file. Save it as ASCII DXF and import that instead.";
export const NOT_DXF_ERROR = "That file is not DXF: it has no DXF section. The sheet is unchanged.";
export const TOO_FAR_ERROR =
  "Nothing was imported: every entity lies beyond 1,000 km from the origin, more than a drawing can hold. The sheet is unchanged.";

// One record: its type and its values by group code, in order.
class DxfRecord {
  private readonly groups = new Map<number, string[]>();

  constructor(readonly type: string) {}

  add(code: number, value: string): void {
    const list = this.groups.get(code);
    if (list) list.push(value);
    else this.groups.set(code, [value]);
  }

  all(code: number): string[] {
    return this.groups.get(code) ?? [];
  }

  first(code: number): string | undefined {
    return this.groups.get(code)?.[0];
  }

  num(code: number): number {
    return readDxfNumber(this.first(code)) ?? 0;
  }

  int(code: number): number {
    const value = Number.parseInt(this.first(code) ?? "", 10);
    return Number.isFinite(value) ? value : 0;
  }

  point(xCode: number): CadPoint {
    return { x: this.num(xCode), y: this.num(xCode + 10) };
  }

  layer(): string {
    return this.first(8) || "0";
  }
}

function chainPoints(xs: readonly string[], ys: readonly string[]): CadPoint[] {
  const n = Math.min(xs.length, ys.length);
  const points: CadPoint[] = [];
  for (let i = 0; i < n; i++) points.push({ x: readDxfNumber(xs[i]) ?? 0, y: readDxfNumber(ys[i]) ?? 0 });
  return points;
}

export function plainText(raw: string): string {
  return raw
    .replace(/\\[A-Za-z][^;]*;/g, "")
    .replace(/[{}]/g, "")
    .replace(/\\P/g, " ")
    .trim();
}

function polylineOf(r: DxfRecord, points: CadPoint[]): CadEntity | undefined {
  if (points.length < 2) return undefined;
  return { id: newEntityId("p"), type: "polyline", layer: r.layer(), points, closed: (r.int(70) & 1) === 1 };
}

function entityOf(r: DxfRecord): CadEntity | undefined {
  const layer = r.layer();
  switch (r.type) {
    case "LINE":
      return { id: newEntityId("l"), type: "line", layer, a: r.point(10), b: r.point(11) };
    case "CIRCLE":
      return { id: newEntityId("c"), type: "circle", layer, c: r.point(10), r: r.num(40) };
    case "ARC":
      return {
        id: newEntityId("a"),
        type: "arc",
        layer,
        c: r.point(10),
        r: r.num(40),
        start: r.num(50),
        end: r.num(51),
      };
    case "LWPOLYLINE":
      return polylineOf(r, chainPoints(r.all(10), r.all(20)));
    case "TEXT":
    case "MTEXT": {
      // Long MTEXT carries its leading chunks in code 3 before the last one in code 1.
      // An escape split across two chunks is whole again once they are joined.
      const text = plainText(decodeDxfText([...r.all(3), ...r.all(1)].join("")));
      if (!text) return undefined;
      return { id: newEntityId("t"), type: "text", layer, at: r.point(10), text, height: r.num(40) || 2.5 };
    }
    default:
      return undefined;
  }
}

const TAKEN = new Set(["LINE", "CIRCLE", "ARC", "LWPOLYLINE", "POLYLINE", "TEXT", "MTEXT", "SEQEND"]);

// Group pairs: the code line read as a leading integer (else the pair is dropped), the value trimmed.
// CR LF counts as LF; the lines are walked in place rather than split into one large array.
function eachPair(text: string, visit: (code: number, value: string) => void): void {
  let at = 0;
  const nextLine = (): string | undefined => {
    if (at >= text.length) return undefined;
    let end = text.indexOf("\n", at);
    if (end < 0) end = text.length;
    const line = text.charCodeAt(end - 1) === 13 && end < text.length ? text.slice(at, end - 1) : text.slice(at, end);
    at = end + 1;
    return line;
  };
  for (;;) {
    const codeLine = nextLine();
    const value = nextLine();
    if (codeLine === undefined || value === undefined) return;
    const code = Number.parseInt(codeLine.trim(), 10);
    if (Number.isFinite(code)) visit(code, decodeDxfText(value.trim()));
  }
}

export function readDxf(text: string): DxfReadResult {
  if (text.startsWith("AutoCAD Binary DXF")) return { ok: false, error: BINARY_DXF_ERROR };
  const layers: CadLayer[] = [];
  const entities: CadEntity[] = [];
  const skipped = new Map<string, number>();
  let section: string | undefined;
  let current: { kind: "layer" | "entity"; record: DxfRecord } | undefined;
  // An open POLYLINE gathering its VERTEX records until SEQEND.
  let open: { head: DxfRecord; points: CadPoint[] } | undefined;
  let expectSectionName = false;
  let sections = 0;

  const skip = (type: string) => skipped.set(type, (skipped.get(type) ?? 0) + 1);
  const closePolyline = () => {
    const made = open && polylineOf(open.head, open.points);
    if (made) entities.push(made);
    open = undefined;
  };
  const finish = () => {
    if (!current) return;
    const { kind, record } = current;
    current = undefined;
    if (kind === "layer") {
      const name = record.first(2) ?? "";
      if (!name || layers.some((l) => l.name === name)) return;
      const index = record.first(62) === undefined ? 7 : record.int(62);
      layers.push({ name, color: dxfColour(index), visible: index >= 0, locked: false });
      return;
    }
    if (record.type === "VERTEX" && open) {
      open.points.push(record.point(10));
      return;
    }
    if (open && record.type !== "VERTEX") closePolyline();
    if (record.type === "SEQEND") return;
    if (record.type === "POLYLINE") {
      open = { head: record, points: [] };
      return;
    }
    const made = entityOf(record);
    if (made) entities.push(made);
    else if (!TAKEN.has(record.type)) skip(record.type);
  };

  eachPair(text, (code, value) => {
    if (expectSectionName) {
      expectSectionName = false;
      if (code === 2) {
        section = value;
        return;
      }
      section = undefined;
    }
    if (code !== 0) {
      current?.record.add(code, value);
      return;
    }
    finish();
    if (value === "SECTION") {
      sections += 1;
      expectSectionName = true;
    } else if (value === "ENDSEC") {
      closePolyline();
      section = undefined;
    } else if (section === "ENTITIES") {
      current = { kind: "entity", record: new DxfRecord(value) };
    } else if (section === "TABLES" && value === "LAYER") {
      current = { kind: "layer", record: new DxfRecord(value) };
    }
  });
  finish();
  closePolyline();
  if (sections === 0) return { ok: false, error: NOT_DXF_ERROR };

  // Entities reaching beyond what a drawing holds are left out and counted.
  const near = entities.filter((e) => !reachesTooFar(e));
  const tooFar = entities.length - near.length;
  if (tooFar > 0 && near.length === 0) return { ok: false, error: TOO_FAR_ERROR };
  const checked = validateEntities(near);
  const drawing: CadDrawing = {
    version: 1,
    layers: withLayers(
      layers.length > 0 ? layers : defaultLayers(),
      checked.value.map((e) => e.layer),
    ),
    entities: checked.value,
  };
  return {
    ok: true,
    drawing,
    skipped: [...skipped].map(([type, count]) => ({ type, count })),
    notes: checked.notes,
    tooFar,
  };
}

// True when an otherwise sound entity holds a number beyond the coordinate limit.
function reachesTooFar(e: CadEntity): boolean {
  if (entitySchema.safeParse(e).success) return false;
  const far = (value: unknown): boolean =>
    typeof value === "number"
      ? Math.abs(value) > COORDINATE_LIMIT
      : Array.isArray(value)
        ? value.some(far)
        : value !== null && typeof value === "object" && Object.values(value).some(far);
  return far(e);
}

// The editor's note after an import.
export function importNote(result: { drawing: CadDrawing; skipped: readonly SkippedEntry[]; tooFar?: number }): string {
  const imported =
    result.skipped.length === 0
      ? `Imported ${result.drawing.entities.length} entities.`
      : `Imported. Skipped ${result.skipped.map((s) => `${s.count} ${s.type}`).join(", ")}.`;
  const far = result.tooFar ?? 0;
  if (far === 0) return imported;
  return `${imported} Left out ${far} ${far === 1 ? "entity" : "entities"} beyond 1,000 km from the origin, more than a drawing can hold.`;
}
