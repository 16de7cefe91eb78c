// Prints figures for the HMI core: expression throughput with cached parses,
// one tick of 500 alarms and 50 trends, a 200-widget screen's bindings plus 500
// alarms, and the memory a trend holds after 24 hours at the fastest rate.
// Run: npm run bench -w @kirv/hmi

import {
  buildTagSpace,
  createTagContext,
  evaluateBinding,
  tickAlarms,
  TrendSampler,
  type AlarmBook,
  type AlarmDef,
  type Binding,
  type TrendDef,
} from "../src/index";

const ladderTags = Array.from({ length: 300 }, (_, i) => ({
  name: i === 0 ? "T1" : `Tag${i}`,
  type: i === 0 ? ("TIMER" as const) : ("INT" as const),
  value: i,
  acc: 1200,
  preset: 5000,
  dn: false,
}));
const hmiTags = [
  { name: "Level", value: 10 },
  { name: "Setpoint", value: 42 },
];
const space = buildTagSpace(ladderTags, hmiTags);
const ctx = createTagContext(space, ladderTags);

const EXAMPLES = [
  "{Tag80} > 80",
  "{plc:T1.DN}",
  "{T1.ACC} / {T1.PRE} * 100",
  "{ PLC : Tag12 } + 1",
  "'a' + 1",
  "'5' == 5",
  "-7 % 3",
  "Max(1, 2)",
  "round(3.14159, 2)",
  "scale({Tag50}, 0, 100, 4, 20)",
  "{Tag3} > 2 && {Setpoint} < 50 ? 'run' : 'stop'",
  "clamp({hmi:Level} * 2, 0, 100)",
];
const bindings: Binding[] = EXAMPLES.map((source) => ({ kind: "expr", source }));

function time(label: string, runs: number, fn: () => void): number {
  for (let i = 0; i < Math.min(200, runs); i++) fn();
  const start = performance.now();
  for (let i = 0; i < runs; i++) fn();
  const ms = (performance.now() - start) / runs;
  console.log(`${label}: ${ms < 1 ? `${(ms * 1000).toFixed(1)} µs` : `${ms.toFixed(2)} ms`} per run`);
  return ms;
}

// Expressions per second.
{
  const n = 1_000_000;
  let sink = 0;
  const start = performance.now();
  for (let i = 0; i < n; i++) if (evaluateBinding(bindings[i % bindings.length], ctx).value !== null) sink++;
  const s = (performance.now() - start) / 1000;
  console.log(
    `expressions: ${Math.round(n / s).toLocaleString("en")} evaluations per second (cached parse, ${sink > 0 ? "ok" : "?"})`,
  );
}

const alarms: AlarmDef[] = Array.from({ length: 500 }, (_, i) => ({
  id: `al${i}`,
  target: { source: "plc", tag: `Tag${1 + (i % 299)}` },
  condition: (["hi", "lo", "digital", "deviation", "hihi"] as const)[i % 5] as AlarmDef["condition"],
  priority: "medium",
  message: `Alarm ${i}`,
  enabled: true,
  setpoint: 150,
  deadband: 2,
  onDelay: i % 3,
}));

// One tick of 500 alarms and 50 trends whose rings hold 1,000 samples.
{
  const trends: TrendDef[] = Array.from({ length: 50 }, (_, i) => ({
    id: `tr${i}`,
    name: `Trend ${i}`,
    span: 100,
    interval: 100,
    pens: [0, 1, 2].map((p) => ({
      id: `p${p}`,
      target: { source: "plc" as const, tag: `Tag${1 + i * 3 + p}` },
      colour: "#3FBFB5",
    })),
  }));
  const sampler = new TrendSampler();
  let now = 0;
  for (; now < 1000 * 100; now += 100) sampler.tick(trends, ctx, now);
  console.log(`trend rings: ${sampler.ring("tr0")?.length} samples each`);
  let book: AlarmBook = new Map();
  time("tick of 500 alarms and 50 trends", 2000, () => {
    book = tickAlarms(alarms, book, ctx, now);
    sampler.tick(trends, ctx, now);
    now += 100;
  });
}

// The goal: a 200-widget screen's bindings plus 500 alarms in one tick.
{
  const widgets: Binding[] = Array.from({ length: 200 }, (_, i) =>
    i % 3 === 0 ? (bindings[i % bindings.length] as Binding) : { kind: "plc", tag: `Tag${1 + (i % 299)}` },
  );
  let book: AlarmBook = new Map();
  let now = 0;
  time("tick of 200 widget bindings and 500 alarms (goal under 1 ms)", 5000, () => {
    for (const b of widgets) evaluateBinding(b, ctx);
    book = tickAlarms(alarms, book, ctx, (now += 100));
  });
}

// Memory of one trend after 24 hours at the fastest rate (50 ms).
{
  const gc = (globalThis as { gc?: () => void }).gc;
  const trend: TrendDef = {
    id: "fast",
    name: "Fast",
    span: 100_000,
    interval: 50,
    pens: [{ id: "p", target: { source: "plc", tag: "Tag1" }, colour: "#3FBFB5" }],
  };
  // Runs a day of samples and answers the heap while the sampler is still held.
  const runDay = (): { held: string; heap: number } => {
    const sampler = new TrendSampler();
    for (let now = 0; now < 24 * 3600 * 1000; now += 50) sampler.tick([trend], ctx, now);
    gc?.();
    const heap = process.memoryUsage().heapUsed;
    return {
      held: `ring ${sampler.ring("fast")?.length} samples, recorder ${sampler.recorder("fast")?.length} entries`,
      heap,
    };
  };
  const { held, heap } = runDay();
  gc?.();
  const released = process.memoryUsage().heapUsed;
  console.log(
    `trend after 24 h at 50 ms: ${held}, ${((heap - released) / 1024 / 1024).toFixed(2)} MiB` +
      (gc === undefined ? " (run with --expose-gc for a clean figure)" : ""),
  );
}
