// Waits on a running screen's clock widget. The engine moves the clock on only in a scan,
// so once its text has changed, a scan has run since it was read: a check made then sees
// what the program did, however fast or slow the machine.
import { expect, type Locator } from "@playwright/test";

/** Returns once the engine has scanned at least once more. */
export async function aScanLater(clock: Locator): Promise<void> {
  const before = (await clock.textContent()) ?? "";
  expect(before).toMatch(/\d\d:\d\d:\d\d/);
  await expect(clock).not.toHaveText(before);
}
