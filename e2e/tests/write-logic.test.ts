// The ladder editor's write-logic assistant against the real back end and the scripted
// model server: a reply wrapped in prose becomes rungs appended to the open program and
// undone in one step; an unusable reply is followed by a usable one; a failed call says so.
import { expect, test } from "../support/fixtures";
import { openAssistant } from "../support/ladderPage";
import { WINDOW, keepScreenshot, tagsReply } from "../support/screens";

test.use({ viewport: WINDOW });
test.slow();

const generated = {
  name: "Lamp test",
  tags: [
    { name: "Lamp_PB", type: "BOOL", value: 0, isInput: true, device: "PUSHBUTTON_NO" },
    { name: "Lamp", type: "BOOL", value: 0, isOutput: true, device: "LAMP" },
  ],
  rungs: [
    {
      comment: "Lamp follows the button",
      branches: [[{ type: "XIC", tag: "Lamp_PB" }]],
      outputs: [{ type: "OTE", tag: "Lamp" }],
    },
  ],
  notes: "Assumed a momentary button.",
};
const prose = (object: unknown) =>
  `Here is the logic:\n\`\`\`json\n${JSON.stringify(object)}\n\`\`\`\nSimulate it first.`;

test("generated rungs are appended in one undoable edit, after one unusable reply", async ({
  page,
  devhost,
  modelServer,
}, testInfo) => {
  await modelServer.queue({ ...tagsReply([{ name: "llama3:8b", size: 1 }]), repeat: true });
  await modelServer.queue({ path: "/api/chat", chat: ["I would rather explain it in words."] });
  await modelServer.queue({ path: "/api/chat", chat: [prose(generated)] });
  await page.goto(`${devhost.url}ladder`);
  await expect(page.getByRole("region", { name: "Network 1" })).toBeVisible();
  await expect(page.getByRole("region", { name: "Network 2" })).toHaveCount(0);

  const dock = await openAssistant(page);
  await dock.getByRole("textbox").fill("A lamp that follows its button");
  await dock.getByRole("textbox").press("Enter");
  await expect(dock.getByTestId("assistant-reply")).toContainText(
    "1 rung added. Assumed a momentary button. Simulate it before you download it.",
  );
  const network = page.getByRole("region", { name: "Network 2" });
  await expect(network.getByRole("button", { name: "XIC Lamp_PB" })).toBeVisible();
  await expect(network.getByRole("button", { name: "OTE Lamp" })).toBeVisible();
  await keepScreenshot(page, testInfo, "write-logic-appended");

  const chats = (await modelServer.requests()).filter((r) => r.path === "/api/chat");
  const prompts = chats.map((r) => (r.body as { messages: Array<{ role: string; content: string }> }).messages);
  expect(prompts).toHaveLength(2);
  expect(prompts[0]![0]!.content).toMatch(/^You write IEC 61131-3 ladder logic for industrial control\./);
  expect(prompts[1]!.at(-1)!.content).toContain(
    "Your previous reply was not usable JSON:\nI would rather explain it in words.\n\nReply with the object only, starting { and ending }.",
  );

  await page.getByRole("region", { name: "Network 1" }).click();
  await page.keyboard.press("Control+z");
  await expect(page.getByRole("region", { name: "Network 2" })).toHaveCount(0);
});

test("a reply of the wrong shape and a failed call change nothing and say why", async ({
  page,
  devhost,
  modelServer,
}) => {
  await modelServer.queue({ ...tagsReply([{ name: "llama3:8b", size: 1 }]), repeat: true });
  await modelServer.queue({ path: "/api/chat", chat: ['{"tags": "none", "rungs": []}'] });
  await page.goto(`${devhost.url}ladder`);
  const dock = await openAssistant(page);
  await dock.getByRole("textbox").fill("A lamp");
  await dock.getByRole("textbox").press("Enter");
  await expect(dock.getByText("That came back in a shape the editor could not load.", { exact: false })).toBeVisible();
  await expect(page.getByRole("region", { name: "Network 2" })).toHaveCount(0);

  for (let i = 0; i < 2; i++) await modelServer.queue({ path: "/api/chat", status: 500, text: "down" });
  await dock.getByRole("textbox").fill("A lamp again");
  await dock.getByRole("textbox").press("Enter");
  await expect(dock.getByText("Could not reach the model. Check Ollama is running.")).toBeVisible();
  await expect(page.getByRole("region", { name: "Network 2" })).toHaveCount(0);
});
