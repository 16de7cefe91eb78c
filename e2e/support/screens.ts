// Page screenshots kept with the test's results, at the size the studio opens at.
import type { Page, TestInfo } from "@playwright/test";

export const WINDOW = { width: 1280, height: 800 };

/** Screenshots the page as it is now and attaches it to the test as "<name>.png". */
export async function keepScreenshot(page: Page, testInfo: TestInfo, name: string): Promise<void> {
  const path = testInfo.outputPath(`${name}.png`);
  // Transitions are finished first, so a row that just lost its highlight is not caught halfway.
  await page.screenshot({ path, animations: "disabled" });
  await testInfo.attach(name, { path, contentType: "image/png" });
}

/** The model server's list of installed models, as /api/tags answers it. */
export function tagsReply(models: Array<{ name: string; size: number }>) {
  return {
    path: "/api/tags",
    repeat: true,
    json: {
      models: models.map((model) => ({
        name: model.name,
        model: model.name,
        modified_at: "2025-01-01T00:00:00Z",
        size: model.size,
        digest: "0".repeat(64),
        details: { format: "gguf", family: "qwen2", parameter_size: "14B", quantization_level: "Q4_K_M" },
      })),
    },
  };
}
