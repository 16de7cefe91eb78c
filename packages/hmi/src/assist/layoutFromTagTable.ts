// A screen laid out straight from the controller tags, no model involved: a
// caption and a control per tag, in columns, so every binding is real.

import type { LadderTag } from "@kirv/ladder";
import type { ScreenReply } from "../generate/normaliseScreenReply";
import type { ScreenContext } from "../generate/screenPrompts";
import { makeSequenceIds } from "../model/ids";
import type { HmiWidget } from "../model/types";
import { writesActions } from "../runtime/writesActions";

const INK = "#3A464F";
const UNLIT = "#D8DCDF";
const LIT = "#3FBFB5";
const TOP = 84;

export const NO_TAGS_TO_LAY_OUT =
  "The controller program has no tags, so there was nothing to lay out. Write some ladder first, or add tags to this screen.";

type Group = "input" | "indicator" | "value" | "timer";

function groupOf(tag: LadderTag): Group {
  if (tag.type === "BOOL") return tag.isInput ? "input" : "indicator";
  return tag.type === "TIMER" ? "timer" : "value";
}

const SLOT: Readonly<Record<Group, number>> = { input: 34, indicator: 34, value: 34, timer: 44 };
const ORDER: readonly Group[] = ["input", "indicator", "value", "timer"];
const plural = (n: number, word: string): string => `${n} ${word}${n === 1 ? "" : "s"}`;

/** Hands out slots top to bottom, column after column; null once past the last column. */
function slotter(width: number, height: number) {
  const p = Math.max(150, Math.floor((width - 48) / 3));
  const columns = Math.max(1, Math.floor((width - 12) / (p + 12)));
  let column = 0;
  let y = TOP;
  return {
    p,
    next(s: number): { x: number; y: number } | null {
      if (column >= columns) return null;
      if (y + s > height - 8) {
        column += 1;
        y = TOP;
        if (column >= columns) return null;
      }
      const slot = { x: 12 + column * (p + 12), y };
      y += s + 8;
      return slot;
    },
  };
}

export function layoutFromTagTable(ctx: ScreenContext, now: () => number = Date.now): ScreenReply {
  if (ctx.plcTags.length === 0) {
    return { widgets: [], hmiTags: [], alarms: [], notes: "Nothing to draw.", problems: [NO_TAGS_TO_LAY_OUT] };
  }
  const { width: W, height: H } = ctx.size;
  const newId = makeSequenceIds("d", now);
  let z = 0;
  const widgets: HmiWidget[] = [];
  const put = (w: Omit<HmiWidget, "id" | "z">) => widgets.push({ id: newId(), z: ++z, ...w });
  const lamp = (x: number, y: number, size: number, tag: string) =>
    put({
      kind: "lamp",
      rect: { x, y, w: size, h: size },
      value: { kind: "plc", tag },
      fill: UNLIT,
      animations: [{ id: newId(), when: { kind: "plc", tag }, fill: LIT }],
    });

  put({
    kind: "text",
    rect: { x: 12, y: 10, w: Math.min(360, W - 24), h: 22 },
    text: "Overview",
    fill: INK,
    fontSize: 16,
    text_: { fontWeight: 700 },
  });
  put({ kind: "alarmBanner", rect: { x: 12, y: 38, w: W - 24, h: 30 }, config: { filter: "outstanding" } });

  const slots = slotter(W, H);
  const { p } = slots;
  const half = Math.floor(p / 2);
  const placed: Record<Group, number> = { input: 0, indicator: 0, value: 0, timer: 0 };
  let unplaced = 0;
  for (const group of ORDER) {
    for (const tag of ctx.plcTags.filter((t) => groupOf(t) === group)) {
      const slot = slots.next(SLOT[group]);
      if (slot === null) {
        unplaced += 1;
        continue;
      }
      placed[group] += 1;
      const { x, y } = slot;
      const cx = x + half;
      put({
        kind: "text",
        rect: { x, y: y + 8, w: half - 6, h: 18 },
        text: tag.comment || tag.name,
        fill: "#5A6670",
        fontSize: 12,
      });
      if (group === "input") {
        put({
          kind: "button",
          rect: { x: cx, y, w: p - half, h: 34 },
          text: tag.name,
          fill: UNLIT,
          stroke: INK,
          radius: 4,
          ...writesActions("button", tag),
        });
      } else if (group === "indicator") {
        lamp(cx, y, 30, tag.name);
      } else if (group === "value") {
        const bound = tag.type === "COUNTER" ? `${tag.name}.ACC` : tag.name;
        put({
          kind: "numeric",
          rect: { x: cx, y, w: p - half, h: 28 },
          value: { kind: "plc", tag: bound },
          fill: "#FFFFFF",
          stroke: INK,
          decimals: 0,
        });
      } else {
        put({
          kind: "bar",
          rect: { x: cx, y, w: p - half - 38, h: 24 },
          value: { kind: "plc", tag: `${tag.name}.ACC` },
          min: 0,
          max: (tag.preset ?? 0) > 0 ? (tag.preset as number) : 1000,
          fill: LIT,
          stroke: INK,
        });
        lamp(x + p - 30, y, 24, `${tag.name}.DN`);
      }
    }
  }

  const kept = widgets.filter((w) => w.rect.y + w.rect.h <= H);
  const left = widgets.length - kept.length + unplaced;
  const problems =
    left > 0
      ? [
          `${plural(left, "tag")} did not fit on a ${W} by ${H} panel and ${left === 1 ? "was" : "were"} left off. A larger panel, or a second screen, would hold them.`,
        ]
      : [];
  return {
    widgets: kept,
    hmiTags: [],
    alarms: [],
    background: "#E8EAEC",
    notes: `Laid out from the tag table: ${placed.input} controls, ${placed.indicator} indicators, ${placed.value} values, ${placed.timer} timers.`,
    problems,
  };
}
