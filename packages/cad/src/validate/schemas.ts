import { z } from "zod";

// The farthest a coordinate or size may reach, in mm (1,000 km): beyond it the arithmetic of
// bounds, views and exports loses its precision and then overflows. Numbers are never NaN or infinite.
export const COORDINATE_LIMIT = 1e9;
const finite = z.number().min(-COORDINATE_LIMIT).max(COORDINATE_LIMIT);
const length = z.number().nonnegative().max(COORDINATE_LIMIT);
export const pointSchema = z.object({ x: finite, y: finite });
const point = pointSchema;
const base = { id: z.string().min(1), layer: z.string() };

export const entitySchema = z.discriminatedUnion("type", [
  z.object({ ...base, type: z.literal("line"), a: point, b: point }),
  z.object({ ...base, type: z.literal("rect"), a: point, b: point }),
  z.object({ ...base, type: z.literal("circle"), c: point, r: length }),
  z.object({ ...base, type: z.literal("arc"), c: point, r: length, start: finite, end: finite }),
  z.object({ ...base, type: z.literal("ellipse"), c: point, rx: length, ry: length }),
  z.object({ ...base, type: z.literal("polyline"), points: z.array(point).min(2), closed: z.boolean() }),
  z.object({ ...base, type: z.literal("text"), at: point, text: z.string(), height: length }),
  z.object({ ...base, type: z.literal("point"), at: point }),
  z.object({
    ...base,
    type: z.literal("hatch"),
    points: z.array(point).min(3),
    pattern: z.enum(["solid", "lines", "cross"]),
    spacing: finite,
    angle: finite,
  }),
  z.object({ ...base, type: z.literal("leader"), from: point, to: point, text: z.string(), height: length }),
  z.object({
    ...base,
    type: z.literal("dimension"),
    a: point,
    b: point,
    offset: finite,
    height: length,
    label: z.string().optional(),
  }),
]);

export const layerSchema = z.object({
  name: z.string().min(1),
  color: z.string().regex(/^[0-9A-Fa-f]{6}$/),
  visible: z.boolean(),
  locked: z.boolean(),
});
