import type { CadDrawing, CadEntity, CadPoint } from "../model/types";
import { dxfColourIndex } from "./dxfColour";
import { encodeDxfText } from "./dxfText";
import { dimensionGeometry, type Stroke } from "../geometry/dimension";
import { hatchLines } from "../geometry/hatch";
import { rectCorners } from "../geometry/segments";
import { formatDxfNumber } from "./dxfNumber";

// A raw line break inside a value would break the file's pair structure.
const LINE_BREAK = /\r\n|\r|\n/g;
const oneLine = (text: string): string => (/[\r\n]/.test(text) ? text.replace(LINE_BREAK, " ") : text);

class PairWriter {
  private out = "";

  pair(code: number, value: string | number): this {
    this.out += `${code}\n${typeof value === "number" ? formatDxfNumber(value) : encodeDxfText(oneLine(value))}\n`;
    return this;
  }

  xy(p: CadPoint, xCode = 10): this {
    return this.pair(xCode, p.x)
      .pair(xCode + 10, p.y)
      .pair(xCode + 20, 0);
  }

  toString(): string {
    return this.out;
  }
}

function line(w: PairWriter, layer: string, [a, b]: Stroke): void {
  w.pair(0, "LINE").pair(8, layer).xy(a).xy(b, 11);
}

function text(w: PairWriter, layer: string, at: CadPoint, height: number, value: string, angle?: number): void {
  w.pair(0, "TEXT").pair(8, layer).xy(at).pair(40, height);
  if (angle !== undefined) w.pair(50, angle);
  w.pair(1, value);
}

// Release-12 polyline: POLYLINE, one VERTEX per point, SEQEND.
function polyline(w: PairWriter, layer: string, points: readonly CadPoint[], closed: boolean): void {
  w.pair(0, "POLYLINE")
    .pair(8, layer)
    .pair(66, 1)
    .xy({ x: 0, y: 0 })
    .pair(70, closed ? 1 : 0);
  for (const p of points) w.pair(0, "VERTEX").pair(8, layer).xy(p);
  w.pair(0, "SEQEND").pair(8, layer);
}

function entity(w: PairWriter, e: CadEntity): void {
  const layer = e.layer;
  switch (e.type) {
    case "line":
      return line(w, layer, [e.a, e.b]);
    case "circle":
      w.pair(0, "CIRCLE").pair(8, layer).xy(e.c).pair(40, e.r);
      return;
    case "arc":
      w.pair(0, "ARC").pair(8, layer).xy(e.c).pair(40, e.r).pair(50, e.start).pair(51, e.end);
      return;
    case "rect":
      return polyline(w, layer, rectCorners(e.a, e.b), true);
    case "polyline":
      return polyline(w, layer, e.points, e.closed);
    case "hatch": {
      const n = e.points.length;
      e.points.forEach((p, i) => line(w, layer, [p, e.points[(i + 1) % n] as CadPoint]));
      if (e.pattern !== "solid") {
        for (const s of hatchLines(e.points, e.spacing, e.angle)) line(w, layer, s);
        if (e.pattern === "cross") for (const s of hatchLines(e.points, e.spacing, e.angle + 90)) line(w, layer, s);
      }
      return;
    }
    case "ellipse": {
      // The major axis carries the larger half-axis: a ratio above 1 is not valid DXF.
      const yMajor = e.ry > e.rx;
      const major = yMajor ? e.ry : e.rx;
      const minor = yMajor ? e.rx : e.ry;
      w.pair(0, "ELLIPSE").pair(8, layer).xy(e.c);
      w.xy(yMajor ? { x: 0, y: major } : { x: major, y: 0 }, 11);
      w.pair(40, major === 0 ? 1 : minor / major)
        .pair(41, 0)
        .pair(42, 2 * Math.PI);
      return;
    }
    case "point":
      w.pair(0, "POINT").pair(8, layer).xy(e.at);
      return;
    case "leader": {
      const landing = e.to.x >= e.from.x ? 3 * e.height : -3 * e.height;
      line(w, layer, [e.from, e.to]);
      line(w, layer, [e.to, { x: e.to.x + landing, y: e.to.y }]);
      const at = { x: e.to.x + landing + (landing < 0 ? -1 : 1), y: e.to.y + 0.4 * e.height };
      return text(w, layer, at, e.height, e.text);
    }
    case "text":
      return text(w, layer, e.at, e.height, e.text);
    case "dimension": {
      const g = dimensionGeometry(e);
      for (const s of [...g.witness, g.line, ...g.arrows]) line(w, layer, s);
      return text(w, layer, g.text.at, e.height, g.text.value, g.text.angle);
    }
  }
}

// DXF text marked release 12, in millimetres, lines ended by a line feed.
export function writeDxf(drawing: CadDrawing): string {
  const w = new PairWriter();
  w.pair(0, "SECTION").pair(2, "HEADER").pair(9, "$ACADVER").pair(1, "AC1009");
  w.pair(9, "$INSUNITS").pair(70, 4).pair(0, "ENDSEC");
  w.pair(0, "SECTION").pair(2, "TABLES").pair(0, "TABLE").pair(2, "LAYER").pair(70, drawing.layers.length);
  for (const layer of drawing.layers) {
    const index = dxfColourIndex(layer.color);
    w.pair(0, "LAYER")
      .pair(2, layer.name)
      .pair(70, 0)
      .pair(62, layer.visible ? index : -index)
      .pair(6, "CONTINUOUS");
  }
  w.pair(0, "ENDTAB").pair(0, "ENDSEC");
  w.pair(0, "SECTION").pair(2, "ENTITIES");
  for (const e of drawing.entities) entity(w, e);
  w.pair(0, "ENDSEC").pair(0, "EOF");
  return w.toString();
}

// The download name: runs of other characters than ASCII letters, digits, "_" and "-" become one "-".
export function exportFileName(sheetName: string, extension: "dxf" | "pdf"): string {
  const base = sheetName.replace(/[^A-Za-z0-9_-]+/g, "-");
  return `${sheetName ? base : "drawing"}.${extension}`;
}
