// Downloads a page hands to the web view, caught: jsdom has no object URLs and does not follow links.
import { vi } from "vitest";

export function catchDownloads() {
  const { createObjectURL, revokeObjectURL } = URL;
  URL.createObjectURL = vi.fn(() => "blob:download");
  URL.revokeObjectURL = vi.fn();
  const click = vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(() => {});
  return {
    /** The file names offered so far, in order. */
    names: () => click.mock.contexts.map((link) => (link as HTMLAnchorElement).download),
    restore() {
      click.mockRestore();
      Object.assign(URL, { createObjectURL, revokeObjectURL });
    },
  };
}
