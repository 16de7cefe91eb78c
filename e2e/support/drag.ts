// Drags that land where they are aimed, however busy the machine.
//
// Playwright scrolls a drop target only just into view. A drag held within a few
// pixels of a scroller's edge for 0.2 s makes Chromium scroll that scroller, and on
// a busy machine the moves take that long: the target slides from under the pointer
// and the drop lands on whatever came in its place. So the target is first put in
// the middle of what scrolls it.
import type { Locator, Page } from "@playwright/test";

/** Scrolls every scroller holding the element so that it sits in their middle. */
export async function centreInView(target: Locator) {
  await target.evaluate((element) => element.scrollIntoView({ block: "center", inline: "center" }));
}

/**
 * Drags `source` onto `target` with the mouse, letting go at `targetPosition` within the
 * target (its middle when not given), once the target sits in the middle of its scroller.
 */
export async function dragOnto(
  page: Page,
  source: Locator,
  target: Locator,
  options: { targetPosition?: { x: number; y: number } } = {},
) {
  await source.hover();
  await page.mouse.down();
  const from = (await source.boundingBox())!;
  // A few pixels of travel start the drag before the target is scrolled.
  await page.mouse.move(from.x + from.width / 2 + 6, from.y + from.height / 2 + 6, { steps: 2 });
  await centreInView(target);
  const to = (await target.boundingBox())!;
  const at = options.targetPosition ?? { x: to.width / 2, y: to.height / 2 };
  await page.mouse.move(to.x + at.x, to.y + at.y, { steps: 5 });
  await page.mouse.up();
}
