import { stripVTControlCharacters } from "node:util";
// Runs a program of this repository (the development host, the scripted model
// server, Vite) as a child process and waits for its ready line.
import { spawn, type ChildProcess } from "node:child_process";
import { resolve } from "node:path";

export const repoRoot = resolve(import.meta.dirname, "..", "..");

/** The CMake build folder: $KIRV_BUILD_DIR (relative to the repository) or "build". */
export function buildPath(...parts: string[]): string {
  return resolve(repoRoot, process.env.KIRV_BUILD_DIR ?? "build", ...parts);
}

export interface Running {
  child: ChildProcess;
  /** The ready line's match. */
  match: RegExpMatchArray;
  /** Standard output up to and with the ready line. */
  output: string;
  stop(): Promise<void>;
}

export function start(
  command: string,
  args: string[],
  ready: RegExp,
  options: { cwd?: string; env?: NodeJS.ProcessEnv; timeoutMs?: number } = {},
): Promise<Running> {
  const child = spawn(command, args, {
    cwd: options.cwd ?? repoRoot,
    env: options.env ?? process.env,
    stdio: ["ignore", "pipe", "pipe"],
  });
  const exited = new Promise<void>((done) => child.once("exit", () => done()));
  const stop = async () => {
    if (child.exitCode === null && child.signalCode === null) child.kill("SIGTERM");
    await exited;
  };
  return new Promise((resolveStart, rejectStart) => {
    let output = "";
    let errors = "";
    // Vite colours its output: the codes are dropped before matching.
    const plain = (text: string) => stripVTControlCharacters(text);
    const timer = setTimeout(() => {
      void stop();
      rejectStart(new Error(`${command} printed no ready line in time: ${errors}`));
    }, options.timeoutMs ?? 120_000);
    child.stderr!.on("data", (data) => (errors += data));
    child.stdout!.on("data", (data) => {
      output += plain(String(data));
      const match = output.match(ready);
      if (match) {
        clearTimeout(timer);
        resolveStart({ child, match, output, stop });
      }
    });
    child.once("exit", (code) => {
      clearTimeout(timer);
      rejectStart(new Error(`${command} ended (${code}) before its ready line: ${errors}`));
    });
    child.once("error", (e) => {
      clearTimeout(timer);
      rejectStart(e);
    });
  });
}
