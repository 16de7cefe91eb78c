// Generated programs for the scan benchmark.

import type { LadderElement, LadderProgram, LadderTag, Rung } from "../src/model/program";

/**
 * A program of `count` rungs: eight condition elements (a two-leg branch and two
 * contacts) and two outputs each. A busy program's second leg and shared contacts
 * read the rung's own coil inverted, so every coil, and the timer or counter beside
 * it, changes every scan.
 */
export function generateProgram(count: number, busy = false): LadderProgram {
  const tags: LadderTag[] = [];
  for (let i = 0; i < 64; i++) tags.push({ name: `In${i}`, type: "BOOL", value: i % 3 === 0 ? 1 : 0, isInput: true });
  const rungs: Rung[] = [];
  for (let r = 0; r < count; r++) {
    const x = (k: number, type = "XIC"): LadderElement => ({
      id: `r${r}e${k}`,
      type,
      tag: `In${(r * 7 + k * 13) % 64}`,
    });
    const out = `Out${r}`;
    tags.push({ name: out, type: "BOOL", value: 0, isOutput: true });
    let second: LadderElement;
    switch (r % 4) {
      case 0:
        tags.push({ name: `T${r}`, type: "TIMER", value: 0 });
        second = { id: `r${r}o2`, type: "TON", tag: `T${r}`, preset: 500 };
        break;
      case 1:
        tags.push({ name: `C${r}`, type: "COUNTER", value: 0 });
        second = { id: `r${r}o2`, type: "CTU", tag: `C${r}`, preset: 10 };
        break;
      case 2:
        tags.push({ name: `N${r}`, type: "INT", value: 0 });
        second = { id: `r${r}o2`, type: "ADD", tag: `N${r}`, operand: "1", dest: `N${r}` };
        break;
      default:
        second = { id: `r${r}o2`, type: "OTL", tag: `Out${r - 1}` };
    }
    const own = (k: number): LadderElement => ({ id: `r${r}e${k}`, type: "XIO", tag: out });
    const legA = [x(0), x(1, "XIO"), x(2)];
    const legB = busy
      ? [own(3), own(4), own(5)]
      : [
          x(3),
          { id: `r${r}e4`, type: "ONS", tag: "" },
          { id: `r${r}e5`, type: "GRT", tag: `In${r % 64}`, operand: "0" },
        ];
    const tail = busy ? [own(6), own(7)] : [x(6), x(7, "XIO")];
    rungs.push({
      id: `r${r}`,
      branches: [
        [...legA, ...tail],
        [...legB, ...tail.map((e) => ({ ...e, id: `${e.id}b` }))],
      ],
      outputs: [{ id: `r${r}o1`, type: "OTE", tag: out }, second],
    });
  }
  return { name: `Bench ${count}`, scanMs: 20, tags, rungs };
}
