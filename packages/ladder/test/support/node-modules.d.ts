// The few Node and jsdom members the tests use, declared here so the package keeps
// no Node or DOM types in its compilation (the sources must run in a browser and in
// the stand-alone panel runtime).

declare module "node:fs" {
  export function readFileSync(path: string): Uint8Array;
  export function readFileSync(path: string, encoding: "utf8"): string;
  export function readdirSync(path: string): string[];
  export function writeFileSync(path: string, data: string): void;
  export function mkdtempSync(prefix: string): string;
  export function rmSync(path: string, options: { recursive: boolean; force: boolean }): void;
  export function existsSync(path: string): boolean;
}

declare module "node:path" {
  export function join(...parts: string[]): string;
  export function resolve(...parts: string[]): string;
  export function dirname(path: string): string;
}

declare module "node:os" {
  export function tmpdir(): string;
}

declare module "node:url" {
  export function fileURLToPath(url: string): string;
}

declare module "node:child_process" {
  export function spawnSync(
    command: string,
    args: readonly string[],
    options: { encoding: "utf8"; cwd?: string },
  ): { status: number | null; stdout: string; stderr: string; error?: Error };
}

declare module "jsdom" {
  import type { XmlParser } from "../../src/readers/xmlDocument";
  export class JSDOM {
    constructor(html?: string);
    readonly window: { readonly DOMParser: new () => XmlParser };
  }
}

interface ImportMeta {
  readonly url: string;
}

declare class TextDecoder {
  constructor(label?: string);
  decode(input: Uint8Array): string;
}
