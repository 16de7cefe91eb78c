import type { CadDrawing, CadPoint } from "../model/types";
import { centreOf } from "../geometry/bounds";
import { mirrorThrough, rotationAbout, scalingAbout, transformEntity } from "../geometry/transform";
import { mapSelected } from "./edit";
import { selected, type OpResult } from "./result";

export type SelectionTransform = "rotate-cw" | "rotate-ccw" | "mirror-h" | "mirror-v" | "scale-2" | "scale-half";

// The centre of rotate, mirror, scale and the polar array: the current snap, else the selection's centre.
export function operationCentre(drawing: CadDrawing, selection: readonly string[], snap?: CadPoint): CadPoint {
  return snap ?? centreOf(selected(drawing, selection));
}

export function transformSelection(
  drawing: CadDrawing,
  selection: readonly string[],
  kind: SelectionTransform,
  centre: CadPoint,
): OpResult {
  return mapSelected(drawing, selection, (e) => {
    switch (kind) {
      case "rotate-cw":
        return transformEntity(e, rotationAbout(centre, -90), { angleDelta: -90 });
      case "rotate-ccw":
        return transformEntity(e, rotationAbout(centre, 90), { angleDelta: 90 });
      case "mirror-h":
        return transformEntity(e, mirrorThrough(centre, "left-right"), { mirror: "left-right" });
      case "mirror-v":
        return transformEntity(e, mirrorThrough(centre, "top-bottom"), { mirror: "top-bottom" });
      case "scale-2":
        return transformEntity(e, scalingAbout(centre, 2), { scale: 2 });
      case "scale-half":
        return transformEntity(e, scalingAbout(centre, 0.5), { scale: 0.5 });
    }
  });
}
