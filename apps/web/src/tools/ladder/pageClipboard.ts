// The clipboard shared by every editor of the page, kept while the page is loaded.
import type { ClipboardItem } from "@kirv/ladder";

let item: ClipboardItem | undefined;

export const pageClipboard = {
  get: (): ClipboardItem | undefined => item,
  set: (next: ClipboardItem | undefined) => {
    if (next) item = next;
  },
};
