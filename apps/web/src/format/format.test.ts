import { describe, expect, it } from "vitest";
import { errorAsText, errorMessage } from "./errorText";
import { fileSize, kilobytes, modelSize } from "./sizes";
import { localeDate, parseTimestamp } from "./timestamps";

describe("sizes", () => {
  it.each([
    [0, "0 B"],
    [1023, "1023 B"],
    [1024, "1 kB"],
    [1536, "2 kB"],
    [1_048_575, "1024 kB"],
    [1_048_576, "1.0 MB"],
    [1_572_864, "1.5 MB"],
  ])("file of %i bytes shows as %s", (bytes, text) => expect(fileSize(bytes)).toBe(text));

  it.each([
    [0, "0 B"],
    [1023, "1023 B"],
    [1024, "1.0 KB"],
    [1_048_576, "1.0 MB"],
    [7_365_960_935, "6.9 GB"],
    [5 * 1024 ** 5, "5120.0 TB"],
  ])("model of %i bytes shows as %s", (bytes, text) => expect(modelSize(bytes)).toBe(text));

  it("shows an imported file in kilobytes with one decimal", () => {
    expect(kilobytes(52_531)).toBe("51.3");
    expect(kilobytes(0)).toBe("0.0");
  });
});

describe("timestamps", () => {
  it.each([
    ["2026-03-01T09:30:00+00:00", "2026-03-01T09:30:00.000Z"],
    ["2026-03-01T09:30:00.123+00:00", "2026-03-01T09:30:00.123Z"],
    ["2026-03-01T09:30:00.123456+00:00", "2026-03-01T09:30:00.123Z"],
    ["2026-03-01T09:30:00.987654321+00:00", "2026-03-01T09:30:00.987Z"],
    ["2026-03-01T09:30:00.5Z", "2026-03-01T09:30:00.500Z"],
    ["2026-03-01T10:30:00.100000+01:00", "2026-03-01T09:30:00.100Z"],
  ])("reads %s", (text, iso) => expect(parseTimestamp(text)?.toISOString()).toBe(iso));

  it.each(["", "yesterday", "2026-03-01", "2026-13-45T99:00:00+00:00"])("gives nothing for %j", (text) =>
    expect(parseTimestamp(text)).toBeNull(),
  );

  it("shows a dash for an empty time", () => {
    expect(localeDate("")).toBe("-");
    expect(localeDate("2026-03-01T09:30:00.123456789+00:00")).toBe(
      new Date(Date.UTC(2026, 2, 1, 9, 30)).toLocaleDateString(),
    );
  });
});

describe("error text", () => {
  it("uses an Error's message or a plain text, else the fallback or the rejection as text", () => {
    expect(errorMessage(new Error("boom"), "import failed")).toBe("boom");
    expect(errorMessage("Schema mismatch: x", "import failed")).toBe("Schema mismatch: x");
    expect(errorMessage("", "import failed")).toBe("import failed");
    expect(errorMessage({ code: 5 }, "import failed")).toBe("import failed");
    expect(errorAsText("The folder could not be written: denied")).toBe("The folder could not be written: denied");
    expect(errorAsText(new Error("boom"))).toBe("boom");
  });
});
