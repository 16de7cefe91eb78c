// The shell services a browser cannot offer: native dialogs answer from the
// test's queue; links to the system's handler and message boxes are recorded.
import { expect, test } from "../support/fixtures";

test("dialogs answer from the queue, and outside links and alerts are recorded", async ({ page, devhost }) => {
  await devhost.queueDialogs([
    { dialog: "confirm", answer: true },
    { dialog: "file", answer: "/tmp/plant.L5X" },
  ]);
  await page.goto(devhost.url);
  const answers = await page.evaluate(async () => {
    // The shell's confirm answers a promise, as in the studio.
    const confirm = window.confirm as unknown as (text: string) => Promise<boolean>;
    const confirmed = await confirm("Delete the project?");
    const picked = await window.__KIRV__!.invoke("shell:dialog.open", { title: "Import project" });
    const cancelled = await confirm("Delete it again?");
    window.alert("Saved.");
    return { confirmed, picked, cancelled };
  });
  expect(answers).toEqual({ confirmed: true, picked: "/tmp/plant.L5X", cancelled: false });

  // A link with target "_blank" goes to the system's handler; the page stays.
  await page.evaluate(() => {
    const link = document.createElement("a");
    link.href = "https://example.com/manual";
    link.target = "_blank";
    link.textContent = "Manual";
    document.body.append(link);
  });
  await page.getByText("Manual").click();
  await expect.poll(async () => (await devhost.record()).opened).toEqual(["https://example.com/manual"]);
  expect(page.url()).toBe(devhost.url);
  expect(page.context().pages()).toHaveLength(1);

  const record = await devhost.record();
  expect(record.messages).toEqual(["Saved."]);
  expect(record.dialogs).toEqual([
    { dialog: "confirm", text: "Delete the project?", answer: true },
    { dialog: "file", title: "Import project", answer: "/tmp/plant.L5X" },
    { dialog: "confirm", text: "Delete it again?", answer: false },
  ]);
});
