import { describe, expect, it } from "vitest";
import {
  buildTagSpace,
  createTagContext,
  ringCapacity,
  runCsv,
  runCsvFileName,
  SampleRing,
  TrendRecorder,
  TrendSampler,
  writeTag,
  type TrendDef,
} from "../../src/index";

const trend = (span: number, interval: number): TrendDef => ({
  id: "tr1",
  name: "Trend 1",
  span,
  interval,
  pens: [
    { id: "p1", target: { source: "plc", tag: "Level" }, colour: "#3FBFB5" },
    { id: "p2", target: { source: "hmi", tag: "Sp" }, colour: "#B4531A", label: "Setpoint" },
  ],
});

describe("SampleRing", () => {
  it("overwrites the oldest past capacity and reads oldest first", () => {
    const ring = new SampleRing<number>(3);
    [1, 2, 3, 4, 5].forEach((n) => ring.push(n));
    expect(ring.toArray()).toEqual([3, 4, 5]);
    expect(ring.length).toBe(3);
    expect(ring.last()).toBe(5);
    expect(new SampleRing<number>(0).capacity).toBe(1);
  });
});

describe("trend sampling", () => {
  it.each([
    [300, 1000, 300],
    [1, 5000, 2],
    [100000, 50, 20000],
    [10, 10, 200],
    [Number.NaN, undefined, 300],
  ])("span %s and interval %s give a ring of %i", (span, interval, capacity) => {
    expect(ringCapacity(trend(span, interval as number))).toBe(capacity);
  });

  it("samples on the interval, stores unreadable and non-finite values as null, and keeps recorders across a stop", () => {
    let space = buildTagSpace([{ name: "Level", type: "INT", value: 5 }], [{ name: "Sp", value: 50 }]);
    const sampler = new TrendSampler();
    const def = trend(300, 1000);
    const missing: TrendDef = {
      ...def,
      id: "tr2",
      pens: [{ id: "p", target: { source: "plc", tag: "Gone" }, colour: "#000" }],
    };
    for (let now = 0; now <= 2500; now += 100) {
      if (now === 2000) space = writeTag(space, { source: "plc", tag: "Level" }, Number.POSITIVE_INFINITY).space;
      sampler.tick([def, missing, null as never], createTagContext(space), now);
    }
    expect(sampler.ring("tr1")?.toArray()).toEqual([
      { t: 0, v: [5, 50] },
      { t: 1000, v: [5, 50] },
      { t: 2000, v: [null, 50] },
    ]);
    expect(
      sampler
        .ring("tr2")
        ?.toArray()
        .map((s) => s.v),
    ).toEqual([[null], [null], [null]]);
    expect(sampler.recorder("tr1")?.pens).toEqual(["Level", "Setpoint"]);

    sampler.stop();
    expect(sampler.ring("tr1")).toBeUndefined();
    expect(sampler.recorder("tr1")?.length).toBe(3);
    sampler.tick([def], createTagContext(space), 2600); // first tick after a start samples at once
    expect(sampler.ring("tr1")?.length).toBe(1);
    expect(sampler.recorder("tr1")?.length).toBe(4);

    sampler.clearRecording("tr1");
    expect(sampler.recorder("tr1")).toBeUndefined();
  });

  it("replaces the ring when the capacity changes and the recorder when the pen count changes", () => {
    const ctx = createTagContext(buildTagSpace([{ name: "Level", type: "INT", value: 1 }], [{ name: "Sp", value: 2 }]));
    const sampler = new TrendSampler();
    const def = trend(300, 1000);
    sampler.tick([def], ctx, 0);
    sampler.tick([{ ...def, span: 600 }], ctx, 1000);
    expect(sampler.ring("tr1")?.capacity).toBe(600);
    expect(sampler.ring("tr1")?.length).toBe(1);
    expect(sampler.recorder("tr1")?.length).toBe(2);
    sampler.tick([{ ...def, pens: def.pens.slice(0, 1) }], ctx, 2000);
    expect(sampler.recorder("tr1")?.length).toBe(1);
  });
});

describe("TrendRecorder", () => {
  it("keeps 900 live samples and compacts the first sample's bucket into min and max on the 901st", () => {
    const rec = new TrendRecorder(["a", "b"]);
    // 10 samples a second from t = 1234: the first bucket (0..5000) holds 38 of them.
    for (let i = 0; i < 900; i++) rec.push({ t: 1234 + i * 100, v: [i === 5 ? 999 : i, i % 2 === 0 ? null : -i] });
    expect(rec.length).toBe(900);
    expect(rec.entries()[0]).toEqual({ t: 1234, span: 0, lo: [0, null], hi: [0, null] });

    rec.push({ t: 1234 + 900 * 100, v: [1, 1] });
    const entries = rec.entries();
    expect(entries[0]).toEqual({ t: 0, span: 5000, lo: [0, -37], hi: [999, -1] });
    expect(entries[1]).toMatchObject({ t: 5034, span: 0 });
    expect(rec.length).toBe(1 + 901 - 38);
    expect(rec.extent()).toEqual({ start: 0, end: 1234 + 900 * 100 });
  });

  it("keeps a bucket of null for a pen with no value, and at most the configured number of buckets", () => {
    const rec = new TrendRecorder(["a"], { liveSamples: 2, buckets: 3, bucketMs: 10 });
    for (let t = 0; t < 100; t += 10) rec.push({ t, v: [t === 30 ? null : t] });
    const entries = rec.entries();
    expect(entries.filter((e) => e.span === 10).map((e) => [e.t, e.lo[0]])).toEqual([
      [50, 50],
      [60, 60],
      [70, 70],
    ]);
    expect(entries).toHaveLength(5);
    const gap = new TrendRecorder(["a"], { liveSamples: 1, buckets: 5, bucketMs: 10 });
    gap.push({ t: 30, v: [null] });
    gap.push({ t: 40, v: [1] });
    expect(gap.entries()[0]).toEqual({ t: 30, span: 10, lo: [null], hi: [null] });
    expect(new TrendRecorder(["a"]).extent()).toBeNull();
  });

  it("stays bounded however long it runs", () => {
    const rec = new TrendRecorder(["a"]);
    for (let i = 0; i < 100_000; i++) rec.push({ t: i * 100, v: [i] });
    expect(rec.length).toBeLessThanOrEqual(2900);
  });

  it("clears buckets and live samples alike, and records afresh after", () => {
    const rec = new TrendRecorder(["a"], { liveSamples: 2, buckets: 3, bucketMs: 10 });
    for (let t = 0; t < 50; t += 10) rec.push({ t, v: [t] });
    expect(rec.entries().some((e) => e.span > 0)).toBe(true);
    rec.clear();
    expect([rec.length, rec.entries(), rec.extent()]).toEqual([0, [], null]);
    rec.push({ t: 70, v: [7] });
    expect(rec.entries()).toEqual([{ t: 70, span: 0, lo: [7], hi: [7] }]);
  });
});

describe("recorded run CSV", () => {
  it.each([
    ["Tank level / flow", "Tank-level-flow-run.csv"],
    ["Trend 1", "Trend-1-run.csv"],
    ["a.b_c-d", "a.b_c-d-run.csv"],
    ["Füllstand", "F-llstand-run.csv"],
  ])("%s exports as %s", (name, file) => {
    expect(runCsvFileName(name)).toBe(file);
  });

  it("writes buckets then live samples, quotes awkward pen names and ends without a line feed", () => {
    const rec = new TrendRecorder(['Flow, "main"', "Level"], { liveSamples: 1, buckets: 10, bucketMs: 5000 });
    rec.push({ t: 1000, v: [1.5, null] });
    rec.push({ t: 2000, v: [-2, null] });
    rec.push({ t: 6000, v: [0.1, 3] });
    expect(runCsv(rec)).toBe(
      [
        'timestamp_utc,epoch_ms,span_ms,"Flow, ""main""_lo","Flow, ""main""_hi",Level_lo,Level_hi',
        "1970-01-01T00:00:00.000Z,0,5000,-2,1.5,,",
        "1970-01-01T00:00:06.000Z,6000,0,0.1,0.1,3,3",
      ].join("\n"),
    );
  });
});
