// The CAD page's command line and status line, as the CAD flows drive and read them.
import type { Page } from "@playwright/test";

/** Types a command or coordinate into the command line and presses Enter. */
export async function command(page: Page, text: string): Promise<void> {
  const line = page.getByLabel("Command line");
  await line.fill(text);
  await line.press("Enter");
}

/** The status line along the canvas's bottom. */
export const cadStatus = (page: Page) => page.getByTestId("cad-status");
