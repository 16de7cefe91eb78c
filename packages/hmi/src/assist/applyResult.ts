// What the assistant hands the designer: the context of the current screen, and
// the document change that puts a generated result on it.

import type { LadderTag } from "@kirv/ladder";
import type { ScreenReply } from "../generate/normaliseScreenReply";
import type { ScreenContext } from "../generate/screenPrompts";
import type { HmiApplication } from "../model/types";

export type ScreenMode = ScreenContext["mode"];

/** The context of one screen (the application's default size when the screen is gone). */
export function screenContext(
  app: HmiApplication,
  screenId: string | null,
  plcTags: readonly LadderTag[],
  mode: ScreenMode,
): ScreenContext {
  const screen = app.screens.find((s) => s.id === screenId);
  return {
    plcTags,
    hmiTags: app.tags,
    size: screen?.size ?? app.defaultSize,
    widgets: screen?.widgets ?? [],
    slugs: app.screens.map((s) => s.slug),
    alarms: app.alarms,
    mode,
  };
}

/** Replaces (replace) or follows (extend) the screen's widgets; adds only tags and alarms the application lacks. */
export function applyScreenResult(
  app: HmiApplication,
  screenId: string,
  result: Pick<ScreenReply, "widgets" | "hmiTags" | "alarms" | "background">,
  mode: ScreenMode,
): HmiApplication {
  const tagNames = new Set(app.tags.map((t) => t.name));
  const alarmIds = new Set(app.alarms.map((a) => a.id));
  return {
    ...app,
    screens: app.screens.map((s) =>
      s.id !== screenId
        ? s
        : {
            ...s,
            widgets: mode === "replace" ? result.widgets : [...s.widgets, ...result.widgets],
            ...(result.background === undefined ? {} : { background: result.background }),
          },
    ),
    tags: [...app.tags, ...result.hmiTags.filter((t) => !tagNames.has(t.name))],
    alarms: [...app.alarms, ...result.alarms.filter((a) => !alarmIds.has(a.id))],
  };
}
