// The development host for one test: started with --test on a free port, with
// the test's own app data directory and model server.
import { buildPath, start } from "./process";

export type DialogAnswer =
  { dialog: "confirm"; answer: boolean } | { dialog: "folder" | "file" | "save"; answer: string | null };

export interface ShellRecord {
  opened: string[];
  revealed: string[];
  messages: string[];
  dialogs: Array<{ dialog: string; title?: string; text?: string; answer: unknown }>;
  queued: number;
}

export interface DevHost {
  /** "http://127.0.0.1:PORT/" */
  url: string;
  port: number;
  /** The run's token: test code needs it for the test endpoints only. */
  token: string;
  /** Queues answers for the next native dialogs, in order. */
  queueDialogs(answers: DialogAnswer[]): Promise<void>;
  /** What the page asked of the shell services so far. */
  record(): Promise<ShellRecord>;
  stop(): Promise<void>;
}

/** $KIRV_DEVHOST_ASSETS serves a built front end folder instead of the embedded one. */
function assetFlags(): string[] {
  const dir = process.env.KIRV_DEVHOST_ASSETS;
  return dir ? ["--assets", dir] : [];
}

export async function startDevHost(flags: string[]): Promise<DevHost> {
  const running = await start(
    buildPath("apps", "desktop", "kirv-devhost"),
    ["--port", "0", "--test", ...assetFlags(), ...flags],
    /development host: (http:\/\/127\.0\.0\.1:(\d+)\/)/,
  );
  const url = running.match[1]!;
  const token = running.output.match(/development host token: ([0-9a-f]+)/)![1]!;
  const headers = { "Kirv-Token": token };
  return {
    url,
    port: Number(running.match[2]),
    token,
    async queueDialogs(answers) {
      const res = await fetch(new URL("/__kirv/test/dialogs", url), {
        method: "POST",
        headers,
        body: JSON.stringify(answers),
      });
      if (res.status !== 204) throw new Error(`queueing dialog answers: ${res.status} ${await res.text()}`);
    },
    async record() {
      const res = await fetch(new URL("/__kirv/test/record", url), { headers });
      if (res.status !== 200) throw new Error(`reading the record: ${res.status} ${await res.text()}`);
      return (await res.json()) as ShellRecord;
    },
    stop: running.stop,
  };
}
