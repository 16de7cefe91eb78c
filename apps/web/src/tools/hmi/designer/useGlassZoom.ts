// The glass's zoom: the fit scale follows the area's size and the screen's, and the
// zoom steps through the fixed levels from the scale shown.
import type { HmiScreen } from "@kirv/hmi";
import { useEffect, useState, type Dispatch, type RefObject } from "react";
import type { DesignerAction } from "../core/designerState";
import { fitScale, stepZoom, zoomScale, type Zoom } from "../core/zoom";

export function useGlassZoom(
  area: RefObject<HTMLDivElement | null>,
  screen: HmiScreen | undefined,
  zoom: Zoom,
  dispatch: Dispatch<DesignerAction>,
) {
  const [fit, setFit] = useState(1);

  useEffect(() => {
    const el = area.current;
    if (el === null || screen === undefined) return;
    const measure = () => setFit(fitScale({ width: el.clientWidth, height: el.clientHeight }, screen.size));
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(el);
    return () => observer.disconnect();
  }, [area, screen?.size.width, screen?.size.height, screen]);

  const setZoom = (next: Zoom) => dispatch({ type: "zoom", zoom: next });
  return {
    fit,
    zoom,
    scale: zoomScale(zoom, fit),
    setZoom,
    step: (zoomIn: boolean) => setZoom(stepZoom(zoom, fit, zoomIn)),
  };
}

export type GlassZoom = ReturnType<typeof useGlassZoom>;
