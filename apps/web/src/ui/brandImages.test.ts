import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";

// Width and height from a PNG's header chunk.
function pngSize(file: string): { width: number; height: number } {
  const bytes = readFileSync(join(import.meta.dirname, "../../public/brand", file));
  expect(bytes.subarray(12, 16).toString("latin1")).toBe("IHDR");
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

// The sidebar shows the wordmark 17 px high, and the first page decodes it before it paints.
describe.each(["wordmark.png", "wordmark-dark.png"])("%s", (file) => {
  it("keeps the 3860 by 900 proportion", () => {
    const { width, height } = pngSize(file);
    expect(width * 900).toBe(height * 3860);
  });

  it("is sharp on a display scaled four times and small enough to decode at start", () => {
    const { height } = pngSize(file);
    expect(height).toBeGreaterThanOrEqual(4 * 17);
    expect(height).toBeLessThanOrEqual(10 * 17);
  });
});
