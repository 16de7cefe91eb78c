// The operate scenario both benchmark entries run: a 200-widget screen bound
// to a busy 1,000-rung program, the engine tick (scan, bindings, alarms) and
// the render update per tick, which draws again only widgets whose values changed.

import { generateProgram } from "../../ladder/bench/generateProgram";
import {
  HmiRuntime,
  newApplication,
  ScreenView,
  type AlarmDef,
  type HmiApplication,
  type HmiWidget,
} from "../src/index";

/** Runs the scenario in `host` and answers the lines to print. */
export function operateScenario(host: HTMLElement, where: string, busy: boolean): string[] {
  const program = generateProgram(1000, busy);
  const outputs = program.tags.filter((t) => t.isOutput).map((t) => t.name);
  const KINDS = ["numeric", "lamp", "bar", "symbol", "button", "text", "gauge", "tank"];

  const widgets: HmiWidget[] = Array.from({ length: 200 }, (_, i) => {
    const kind = KINDS[i % KINDS.length] as string;
    const tag = outputs[(i * 5) % outputs.length] as string;
    return {
      id: `w${i}`,
      kind,
      rect: { x: (i % 20) * 40, y: Math.floor(i / 20) * 48, w: 38, h: 44 },
      value: i % 4 === 0 ? { kind: "expr", source: `{${tag}} > 0 ? 100 : 0` } : { kind: "plc", tag },
      ...(kind === "button" ? { onPress: [], onRelease: [] } : {}),
    };
  });
  const alarms: AlarmDef[] = outputs.slice(0, 500).map((tag, i) => ({
    id: `al${i}`,
    target: { source: "plc", tag },
    condition: "digital",
    priority: i % 50 === 0 ? "critical" : "low",
    message: `${tag} on`,
    enabled: true,
  }));
  const base = newApplication();
  const app: HmiApplication = {
    ...base,
    alarms,
    screens: [
      { ...(base.screens[0] as HmiApplication["screens"][number]), widgets, size: { width: 800, height: 480 } },
    ],
  };
  const screen = app.screens[0] as HmiApplication["screens"][number];

  const runtime = new HmiRuntime(app, program);
  host.replaceChildren();
  const view = new ScreenView(host);
  let now = 0;
  runtime.start(now);
  const render = () =>
    view.render({ screen, app, ctx: runtime.context, liveData: (w) => runtime.liveData(w), popped: runtime.popped() });
  render();

  const TICKS = 300;
  const ticks: number[] = [];
  const draws: number[] = [];
  let redrawn = 0;
  for (let i = 0; i < TICKS + 20; i++) {
    const t0 = performance.now();
    runtime.tick((now += 100));
    const t1 = performance.now();
    const n = render();
    const t2 = performance.now();
    if (i < 20) continue; // warm-up
    ticks.push(t1 - t0);
    draws.push(t2 - t1);
    redrawn += n;
  }
  const mean = (xs: number[]) => xs.reduce((a, b) => a + b, 0) / xs.length;
  // The median stands less in the way of other work on a shared machine.
  const median = (xs: number[]) => xs.slice().sort((a, b) => a - b)[xs.length >> 1] as number;
  const together = ticks.map((t, i) => t + (draws[i] as number));
  const tick = mean(ticks);
  const draw = mean(draws);
  return [
    `operate (${where}, ${busy ? "every value changing every tick" : "values steady"}): 200 widgets, 1,000 rungs, ${alarms.length} alarms`,
    `engine tick (scan + bindings + alarms): ${tick.toFixed(2)} ms (median ${median(ticks).toFixed(2)})`,
    `render update: ${draw.toFixed(2)} ms (median ${median(draws).toFixed(2)}), ${(redrawn / TICKS).toFixed(1)} widgets drawn again per tick`,
    `together: ${(tick + draw).toFixed(2)} ms per tick (median ${median(together).toFixed(2)}; goal under 5 ms)`,
  ];
}
