// The operate-mode engine: on every tick it pushes values written by presses
// into the controller's tags, runs one scan, rebuilds the tag values, evaluates
// the alarms and samples the trends; presses and releases run their actions at
// once. It owns no timer: the page or panel calls `tick` every period.
//
//   stopped --start--> running --stop--> stopped
//   stop resets tags, edge memory and trend rings; alarm records and recorders stay.

import { applyPresets, resetTags, runScan, type IdFlags, type LadderProgram, type LadderTag } from "@kirv/ladder";
import { acknowledgeAll, acknowledgeOne, tickAlarms, type AlarmBook } from "../alarms/alarmBook";
import { bindingNumber } from "../expr/bindings";
import { SlotValues, TagSlots } from "../expr/tagSlots";
import { createTagContext, plcValues, tagNumber, writeTag, type TagContext, type TagSpace } from "../expr/tagSpace";
import { roleAllows } from "../model/roles";
import { drawnPens, trendOfWidget, type DrawnPen } from "../model/trendOfWidget";
import type { HmiAction, HmiApplication, HmiWidget, RecipeDef, TagTarget } from "../model/types";
import type { TrendSample } from "../trends/sampleRing";
import type { TrendRecorder } from "../trends/trendRecorder";
import { TrendSampler } from "../trends/trendSampler";
import { alarmWidgetList, outstandingAlarms, poppedAlarms, type AlarmItem } from "./alarmLists";

export const DEFAULT_PERIOD_MS = 100;

const ALARM_KINDS = new Set(["alarmSummary", "alarmHistory", "alarmBanner", "alarmBadge", "alarmMarquee"]);

/** What a clock, trend, XY chart or alarm widget draws besides its binding. */
export interface LiveData {
  readonly now?: number;
  readonly samples?: readonly TrendSample[];
  /** The pens a trend draws, in sample order. */
  readonly pens?: readonly DrawnPen[];
  readonly xy?: readonly { readonly x: number; readonly y: number }[];
  readonly alarms?: readonly AlarmItem[];
}

export interface HmiRuntimeOptions {
  readonly onGoToScreen?: (slug: string) => void;
  /** The engine of an earlier run of the same page: its alarm records and recordings carry on. */
  readonly keepFrom?: HmiRuntime | null;
}

function isTarget(t: unknown): t is TagTarget {
  return typeof t === "object" && t !== null && typeof (t as TagTarget).tag === "string";
}

export class HmiRuntime {
  readonly app: HmiApplication;
  readonly program: LadderProgram | null;
  /** The program's tags ready for a run: runtime state cleared, presets taken from the program. */
  readonly initialTags: readonly LadderTag[];
  private readonly onGoToScreen: (slug: string) => void;

  private running = false;
  private tags: readonly LadderTag[];
  /** Where each name sits in `tags`; always fits them. */
  private slots: TagSlots;
  private edges: IdFlags = new Map();
  private tagSpace: TagSpace;
  private ctx: TagContext;
  private book: AlarmBook = new Map();
  private readonly sampler = new TrendSampler();
  private readonly closedPopups = new Set<string>();
  /** Widget id to the tick count at its press. */
  private readonly pressed = new Map<string, number>();
  /** Releases that came before any scan saw their press: run after the next scan. */
  private deferred: { actions: readonly HmiAction[] }[] = [];
  private ticks = 0;
  private clockAt: number | null = null;
  /** The outstanding list and the book it was worked out from. */
  private outstandingCache: { book: AlarmBook; items: AlarmItem[] } | null = null;
  private poppedCache: { outstanding: AlarmItem[]; closed: number; items: AlarmItem[] } | null = null;
  /** Counts changes to the closed pop-ups. */
  private closedVersion = 0;
  /** What each alarm widget was given, with the outstanding list it came from. */
  private readonly alarmLive = new WeakMap<HmiWidget, { outstanding: AlarmItem[]; data: LiveData }>();

  constructor(app: HmiApplication, program: LadderProgram | null, options: HmiRuntimeOptions = {}) {
    this.app = app;
    this.program = program;
    this.onGoToScreen = options.onGoToScreen ?? (() => {});
    this.initialTags = program === null ? [] : applyPresets(program, resetTags(program.tags));
    this.tags = this.initialTags;
    this.slots = new TagSlots(this.tags);
    this.tagSpace = { plc: plcValues(this.tags, this.slots), hmi: this.hmiValues() };
    this.ctx = createTagContext(this.tagSpace, this.tags, this.slots);
    const earlier = options.keepFrom;
    if (earlier) {
      this.book = earlier.book;
      this.sampler.adoptRecordings(earlier.sampler);
    }
  }

  get isRunning(): boolean {
    return this.running;
  }
  get space(): TagSpace {
    return this.tagSpace;
  }
  get liveTags(): readonly LadderTag[] {
    return this.tags;
  }
  /** The tag context the renderer draws with. */
  get context(): TagContext {
    return this.ctx;
  }
  get alarmRecords(): AlarmBook {
    return this.book;
  }
  get tickCount(): number {
    return this.ticks;
  }
  /** The clock time while running, refreshed at start and every second. */
  get clock(): number | null {
    return this.clockAt;
  }

  start(now: number): void {
    this.running = true;
    this.clockAt = now;
  }

  stop(): void {
    this.running = false;
    this.clockAt = null;
    this.setTags(this.initialTags);
    this.edges = new Map();
    this.sampler.stop();
    this.pressed.clear();
    this.deferred = [];
    this.publish({ plc: plcValues(this.tags, this.slots), hmi: this.hmiValues() });
  }

  private setTags(tags: readonly LadderTag[]): void {
    this.tags = tags;
    this.slots = TagSlots.of(tags, this.slots);
  }

  /** The HMI's own tag values, each the current one when there is one, else its initial value. */
  private hmiValues(current?: TagSpace): Map<string, number | null> {
    const hmi = new Map<string, number | null>();
    for (const t of Array.isArray(this.app.tags) ? this.app.tags : []) {
      if (typeof t !== "object" || t === null || typeof t.name !== "string") continue;
      const v = current?.hmi.get(t.name);
      hmi.set(t.name, tagNumber(v === undefined || v === null ? t.value : v));
    }
    return hmi;
  }

  private publish(space: TagSpace): void {
    this.tagSpace = space;
    this.ctx = createTagContext(space, this.tags, this.slots);
  }

  /** The live tags with the values presses wrote into the space; the same list when none differs. */
  private withWrittenValues(): readonly LadderTag[] {
    const plc = this.tagSpace.plc;
    const own = plc instanceof SlotValues && plc.slots === this.slots ? plc : null;
    // Values read from these very tags differ only where reading changed them.
    const differs = own?.read?.tags === this.tags && this.slots.unique ? own.read.differs : null;
    const { names, readAt } = this.slots;
    let tags = this.tags;
    for (let i = 0; i < tags.length; i++) {
      if (differs !== null && differs[i] === 0) continue;
      const name = names[i];
      if (name === undefined) continue;
      const v = own === null ? plc.get(name) : own.bySlot[readAt[i] as number];
      const t = tags[i] as LadderTag;
      if (typeof v !== "number" || v === t.value) continue;
      if (tags === this.tags) tags = tags.slice();
      (tags as LadderTag[])[i] = { ...t, value: v };
    }
    return tags;
  }

  tick(now: number, periodMs: number = DEFAULT_PERIOD_MS): void {
    if (!this.running) return;
    // Values written by presses reach the controller before the scan.
    let tags = this.withWrittenValues();
    if (this.program !== null) {
      // The scan's own list goes back to it unchanged, so it can trust its layout.
      const result = runScan(this.program, tags, this.edges, periodMs);
      tags = result.tags;
      this.edges = result.edges;
    }
    const previous = this.tagSpace;
    this.setTags(tags);
    const plc = previous.plc instanceof SlotValues ? previous.plc : undefined;
    this.publish({ plc: plcValues(tags, this.slots, plc), hmi: this.hmiValues(previous) });
    this.book = tickAlarms(Array.isArray(this.app.alarms) ? this.app.alarms : [], this.book, this.ctx, now);
    this.sampler.tick(Array.isArray(this.app.trends) ? this.app.trends : [], this.ctx, now);
    this.ticks++;
    if (this.clockAt === null || now - this.clockAt >= 1000) this.clockAt = now;

    if (this.closedPopups.size > 0) {
      const outstanding = new Set(this.outstanding().map((a) => a.id));
      for (const id of this.closedPopups) {
        if (outstanding.has(id)) continue;
        this.closedPopups.delete(id);
        this.closedVersion++;
      }
    }

    const deferred = this.deferred;
    this.deferred = [];
    for (const d of deferred) this.fire(d.actions, now);
  }

  /** Runs actions in order on a working copy of the tag values, published at once. */
  fire(actions: readonly HmiAction[] | undefined, now: number): void {
    if (!this.running || !Array.isArray(actions)) return;
    let working = this.tagSpace;
    for (const action of actions) {
      if (typeof action !== "object" || action === null) continue;
      switch (action.kind) {
        case "setTag": {
          if (!isTarget(action.target)) break;
          const v = bindingNumber(action.value, createTagContext(working, this.tags, this.slots)) ?? 0;
          working = writeTag(working, action.target, v).space;
          break;
        }
        case "toggleTag": {
          if (!isTarget(action.target)) break;
          const map = action.target.source === "hmi" ? working.hmi : working.plc;
          working = writeTag(working, action.target, (map.get(action.target.tag) ?? 0) === 0 ? 1 : 0).space;
          break;
        }
        case "ackAll":
          this.book = acknowledgeAll(this.book, now);
          break;
        case "loadRecipe": {
          const recipe = (Array.isArray(this.app.recipes) ? this.app.recipes : []).find((r) => r?.id === action.recipe);
          if (recipe !== undefined) working = this.loadRecipe(recipe, working);
          break;
        }
        case "goToScreen":
          if (typeof action.slug === "string") this.onGoToScreen(action.slug);
          break;
        default:
          break;
      }
    }
    this.publish(working);
  }

  /**
   * Writes a recipe's values. A value for a timer or counter (by its name or
   * its PRE member) sets the live tag's preset, which the scan then uses.
   */
  private loadRecipe(recipe: RecipeDef, space: TagSpace): TagSpace {
    let working = space;
    for (const entry of Array.isArray(recipe.values) ? recipe.values : []) {
      if (!isTarget(entry?.target) || typeof entry.value !== "number") continue;
      const name = entry.target.tag;
      const base = name.toUpperCase().endsWith(".PRE") ? name.slice(0, -4) : name;
      const timer = entry.target.source === "plc" ? this.tags.find((t) => t.name === base) : undefined;
      if (timer !== undefined && (timer.type === "TIMER" || timer.type === "COUNTER")) {
        const preset = Math.max(0, Math.round(entry.value));
        this.setTags(this.tags.map((t) => (t === timer ? { ...t, preset } : t)));
      } else {
        working = writeTag(working, entry.target, entry.value).space;
      }
    }
    return working;
  }

  /** Pointer down on a control: its press actions, when the role allows it. */
  press(widget: HmiWidget, now: number): void {
    if (!this.running || !roleAllows(this.app.role, widget.requiresRole)) return;
    this.pressed.set(widget.id, this.ticks);
    this.fire(widget.onPress, now);
  }

  /**
   * Pointer up or leaving the control: its release actions, only when it was
   * pressed. A release before any scan has seen the press waits for the next
   * scan, so a quick tap is never lost.
   */
  release(widget: HmiWidget, now: number): void {
    const at = this.pressed.get(widget.id);
    if (at === undefined) return;
    this.pressed.delete(widget.id);
    if (at === this.ticks) this.deferred.push({ actions: widget.onRelease ?? [] });
    else this.fire(widget.onRelease, now);
  }

  ackOne(alarmId: string, now: number): void {
    this.book = acknowledgeOne(this.book, alarmId, now);
  }

  /** Closes one pop-up; it comes back when the alarm is raised again. */
  dismiss(alarmId: string): void {
    if (this.closedPopups.has(alarmId)) return;
    this.closedPopups.add(alarmId);
    this.closedVersion++;
  }

  /** Worked out again only when the alarm records changed. */
  outstanding(): AlarmItem[] {
    if (this.outstandingCache?.book !== this.book) {
      this.outstandingCache = { book: this.book, items: outstandingAlarms(this.app, this.book) };
    }
    return this.outstandingCache.items;
  }

  needsAckCount(): number {
    return this.outstanding().filter((a) => a.needsAck).length;
  }

  /** The same list while neither the outstanding alarms nor the closed pop-ups change. */
  popped(): AlarmItem[] {
    const outstanding = this.outstanding();
    const known = this.poppedCache;
    if (known !== null && known.outstanding === outstanding && known.closed === this.closedVersion) return known.items;
    const items = poppedAlarms(this.app, outstanding, this.closedPopups);
    this.poppedCache = { outstanding, closed: this.closedVersion, items };
    return items;
  }

  liveData(widget: HmiWidget): LiveData | undefined {
    if (widget.kind === "clock") return this.running && this.clockAt !== null ? { now: this.clockAt } : {};
    if (ALARM_KINDS.has(widget.kind)) {
      const outstanding = this.outstanding();
      const known = this.alarmLive.get(widget);
      if (known?.outstanding === outstanding) return known.data;
      const data = { alarms: alarmWidgetList(outstanding, widget.config) };
      this.alarmLive.set(widget, { outstanding, data });
      return data;
    }
    if (widget.kind !== "trend" && widget.kind !== "xyChart") return undefined;
    const trend = trendOfWidget(this.app, widget);
    if (trend === undefined) return undefined;
    const samples = this.sampler.ring(trend.id)?.toArray() ?? [];
    if (widget.kind === "trend") return { samples, pens: drawnPens(trend, widget) };
    const xPen = typeof widget.config?.xPen === "number" ? widget.config.xPen : 0;
    const yPen = typeof widget.config?.yPen === "number" ? widget.config.yPen : 1;
    const xy: { x: number; y: number }[] = [];
    for (const s of samples) {
      const x = s.v[xPen];
      const y = s.v[yPen];
      if (typeof x === "number" && typeof y === "number") xy.push({ x, y });
    }
    return { xy };
  }

  recorder(trendId: string): TrendRecorder | undefined {
    return this.sampler.recorder(trendId);
  }

  clearRecording(trendId: string): void {
    this.sampler.clearRecording(trendId);
  }
}
