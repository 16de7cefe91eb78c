// Files dropped onto the message box go with the message as text: each one as a fenced
// block under its name. Only text files are taken, and only up to a size a model can read.

export interface Attachment {
  name: string;
  text: string;
}

export const ATTACHMENT_LIMIT_BYTES = 256 * 1024;

function readText(file: File): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(String(reader.result ?? ""));
    reader.onerror = () => reject(new Error(`${file.name} could not be read.`));
    reader.readAsText(file);
  });
}

/** Reads a dropped file; fails with a sentence naming the file when it cannot go with a message. */
export async function readAttachment(file: File): Promise<Attachment> {
  if (file.size > ATTACHMENT_LIMIT_BYTES) throw new Error(`${file.name} is larger than 256 KB and was not attached.`);
  const text = await readText(file);
  if (text.includes("\u0000")) throw new Error(`${file.name} is not a text file and was not attached.`);
  return { name: file.name, text };
}

/** The fence word of a file: its extension in lower case, "text" when it has none. */
function fenceWord(name: string): string {
  const extension = /\.([A-Za-z0-9_-]+)$/.exec(name)?.[1];
  return extension ? extension.toLowerCase() : "text";
}

/** The message text followed by each attachment as a fenced block under its name. */
export function withAttachments(text: string, attachments: readonly Attachment[]): string {
  return [
    text,
    ...attachments.map(
      (file) => `${file.name}:\n\`\`\`${fenceWord(file.name)}\n${file.text.replace(/\n$/, "")}\n\`\`\``,
    ),
  ].join("\n\n");
}
