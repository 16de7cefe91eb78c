// The scripted model server for one test (fixtures/model-server/README.md).
import { buildPath, start } from "./process";

/** A scripted reply; "path" is the request path it answers, e.g. "/api/chat". */
export interface ScriptedReply {
  path: string;
  status?: number;
  contentType?: string;
  json?: unknown;
  text?: string;
  lines?: unknown[];
  chat?: string[];
  model?: string;
  delayMs?: number;
  hangUpAfter?: number;
  /** Sends this many chunks, then waits for release(); an ascending list stops at each. */
  holdAfter?: number | number[];
  repeat?: boolean;
}

export interface RecordedRequest {
  method: string;
  path: string;
  body: unknown;
}

export interface ModelServer {
  /** "http://127.0.0.1:PORT", without a trailing slash. */
  baseUrl: string;
  port: number;
  queue(...replies: ScriptedReply[]): Promise<void>;
  requests(): Promise<RecordedRequest[]>;
  /** Lets every held reply past its next stop; resolves to how many replies that was. */
  release(): Promise<number>;
  reset(): Promise<void>;
  stop(): Promise<void>;
}

export async function startModelServer(): Promise<ModelServer> {
  const running = await start(
    buildPath("fixtures", "kirv-model-server"),
    [],
    /scripted model server: (http:\/\/127\.0\.0\.1:(\d+))/,
  );
  const baseUrl = running.match[1]!;
  const control = async (path: string, init?: RequestInit) => {
    const res = await fetch(baseUrl + path, init);
    if (!res.ok) throw new Error(`scripted model server ${path}: ${res.status} ${await res.text()}`);
    return res;
  };
  return {
    baseUrl,
    port: Number(running.match[2]),
    async queue(...replies) {
      await control("/script/replies", { method: "POST", body: JSON.stringify(replies) });
    },
    async requests() {
      return (await (await control("/script/requests")).json()) as RecordedRequest[];
    },
    async release() {
      const res = await control("/script/release", { method: "POST" });
      return ((await res.json()) as { released: number }).released;
    },
    async reset() {
      await control("/script/reset", { method: "POST" });
    },
    stop: running.stop,
  };
}
