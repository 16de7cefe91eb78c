// The drawing document: millimetres, y up, angles in degrees counter-clockwise.
export interface CadPoint {
  x: number;
  y: number;
}

export interface CadLayer {
  name: string;
  color: string;
  visible: boolean;
  locked: boolean;
}

interface EntityBase {
  id: string;
  layer: string;
}

export type HatchPattern = "solid" | "lines" | "cross";

export type CadEntity =
  | (EntityBase & { type: "line"; a: CadPoint; b: CadPoint })
  | (EntityBase & { type: "rect"; a: CadPoint; b: CadPoint })
  | (EntityBase & { type: "circle"; c: CadPoint; r: number })
  | (EntityBase & { type: "arc"; c: CadPoint; r: number; start: number; end: number })
  | (EntityBase & { type: "ellipse"; c: CadPoint; rx: number; ry: number })
  | (EntityBase & { type: "polyline"; points: CadPoint[]; closed: boolean })
  | (EntityBase & { type: "text"; at: CadPoint; text: string; height: number })
  | (EntityBase & { type: "point"; at: CadPoint })
  | (EntityBase & { type: "hatch"; points: CadPoint[]; pattern: HatchPattern; spacing: number; angle: number })
  | (EntityBase & { type: "leader"; from: CadPoint; to: CadPoint; text: string; height: number })
  | (EntityBase & { type: "dimension"; a: CadPoint; b: CadPoint; offset: number; height: number; label?: string });

export type CadEntityType = CadEntity["type"];
export type EntityOf<T extends CadEntityType> = Extract<CadEntity, { type: T }>;

export interface CadDrawing {
  version: 1;
  layers: CadLayer[];
  entities: CadEntity[];
}

export interface CadBounds {
  min: CadPoint;
  max: CadPoint;
}
