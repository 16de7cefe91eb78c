// Real exports written by others, kept beside the repository in ../shared/fixtures.

import { readFileSync, readdirSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const repoRoot = resolve(dirname(fileURLToPath(import.meta.url)), "../../../..");

export const fixturesDir = join(repoRoot, "..", "shared", "fixtures");

/** File names in a fixture folder ("l5x", "plcopen"). */
export function fixtureNames(folder: string): string[] {
  return readdirSync(join(fixturesDir, folder)).sort();
}

/** A fixture decoded as UTF-8 the way the web view's file reader does (a BOM is dropped). */
export function readFixture(folder: string, name: string): string {
  return new TextDecoder("utf-8").decode(readFileSync(join(fixturesDir, folder, name)));
}

export function fixturePath(folder: string, name: string): string {
  return join(fixturesDir, folder, name);
}
