// Streamed reply benchmark: a reply of 20,000 characters arrives in 2,000 pieces of
// 10 characters through the chat thread (the same panel, splitter and renderers the
// page uses). Prints the main-thread time per piece (each piece rendered and committed
// on its own), median and worst, the total, and the median of the first and the last
// 200 pieces, which stay alike when the work per piece does not grow with the reply.
import { act, fireEvent, render, screen } from "@testing-library/react";
import { test } from "vitest";
import type { ValidatorReport } from "../src/api/types";
import { ChatPanel } from "../src/tools/chat/ChatPanel";

declare const process: { stdout: { write(text: string): void } };
const print = (line: string) => process.stdout.write(`${line}\n`);

const CODE =
  "```st\nIF Start_PB AND NOT Stop_PB THEN\n    Motor_Run := TRUE;\nEND_IF;\nTON_1(IN := Motor_Run, PT := T#5S);\n```\n\n";
const PROSE = [
  "The seal-in keeps **Motor_Run** on after `Start_PB` is released, until `Stop_PB` opens. ",
  "A normally closed stop button reads 1 when healthy, so a broken wire stops the motor.\n\n",
  "- Check the *overload* contact first\n- Then the interlock from the guard door\n\n",
  "See [the manual](https://example.com/manual) for the timer's preset units.\n\n",
].join("");

function reply(length: number): string {
  let text = "";
  for (let i = 0; text.length < length; i++) text += i % 3 === 2 ? CODE : PROSE;
  return text.slice(0, length);
}

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)]!;
const ms = (value: number) => `${value.toFixed(3)} ms`;

test("streamed reply: 20,000 characters in 2,000 pieces", async () => {
  const content = reply(20_000);
  const pieces = Array.from({ length: 2_000 }, (_, i) => content.slice(i * 10, i * 10 + 10));

  let push: (piece: string | null) => void = () => {};
  async function* send(): AsyncGenerator<string> {
    const queue: Array<string | null> = [];
    let wake: (() => void) | null = null;
    push = (piece) => {
      queue.push(piece);
      wake?.();
    };
    for (;;) {
      if (queue.length === 0) await new Promise<void>((resolve) => (wake = resolve));
      const piece = queue.shift()!;
      if (piece === null) return;
      yield piece;
    }
  }
  const ok: ValidatorReport = { ok: true, language: "ST", backend: "light", diagnostics: [] };
  render(
    <ChatPanel
      initialMessages={[]}
      send={send}
      projectId={null}
      validate={async () => ok}
      autoFix={async () => ({ ok: true, source: "", report: ok, attempts: [] })}
      placeholder=""
    />,
  );
  const box = screen.getByRole("textbox");
  await act(async () => {
    fireEvent.change(box, { target: { value: "Write the motor routine" } });
  });
  await act(async () => {
    fireEvent.keyDown(box, { key: "Enter" });
  });

  const times: number[] = [];
  for (const piece of pieces) {
    const start = performance.now();
    await act(async () => push(piece));
    times.push(performance.now() - start);
  }
  await act(async () => push(null));

  const shown = screen.getByTestId("assistant-message").textContent ?? "";
  print(`streamed reply: ${pieces.length} pieces, ${content.length} characters (${shown.length} shown)`);
  const worst = Math.max(...times);
  print(`  per piece: median ${ms(median(times))}, worst ${ms(worst)} (piece ${times.indexOf(worst) + 1})`);
  print(`  total: ${ms(times.reduce((sum, t) => sum + t, 0))}`);
  print(`  first 200 pieces median ${ms(median(times.slice(0, 200)))}, last 200 ${ms(median(times.slice(-200)))}`);
});
