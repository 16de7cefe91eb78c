// What every Properties section is handed: the widget and how to change it.
import type { HmiTag, HmiWidget } from "@kirv/hmi";
import type { LadderTag } from "@kirv/ladder";

/** A controller tag as the Properties panel offers it. */
export type ControllerTagOption = Pick<LadderTag, "name" | "device"> & { readonly type?: string };

export interface SectionProps {
  readonly w: HmiWidget;
  readonly onChange: (patch: Partial<HmiWidget>) => void;
}

export interface TagProps {
  readonly controllerTags: readonly ControllerTagOption[];
  readonly hmiTags: readonly HmiTag[];
}
