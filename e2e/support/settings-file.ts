// The settings file of a test's app data directory, as the back end wrote it.
import { readFile } from "node:fs/promises";
import { join } from "node:path";

/** The parsed settings.json, or null while there is none. */
export async function storedSettings(appDataDir: string): Promise<Record<string, unknown> | null> {
  let text: string;
  try {
    text = await readFile(join(appDataDir, "settings.json"), "utf8");
  } catch (error) {
    if ((error as NodeJS.ErrnoException).code === "ENOENT") return null;
    throw error;
  }
  return JSON.parse(text) as Record<string, unknown>;
}
