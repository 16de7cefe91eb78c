// An export that fails says why, and offers no file.
import { fireEvent, screen, waitFor } from "@testing-library/react";
import { afterAll, beforeEach, describe, expect, it, vi } from "vitest";
import { catchDownloads } from "../../test/downloads";
import { renderApp } from "../../test/renderApp";

// A PDF module whose drawing fails.
vi.mock("@kirv/cad/pdf", () => {
  return {
    newA3LandscapePage: () => ({ unprinted: () => [] }),
    exportPdf: () => {
      throw new Error("the drawing could not be placed on the page");
    },
  };
});

beforeEach(() => {
  vi.stubGlobal(
    "ResizeObserver",
    class {
      observe() {}
      disconnect() {}
    },
  );
});
afterAll(() => vi.unstubAllGlobals());

describe("CAD export failure", () => {
  it("of a PDF that fails while drawing names the reason", async () => {
    const note = "Could not export the PDF: the drawing could not be placed on the page.";
    const downloads = catchDownloads();
    try {
      const doc = JSON.stringify({ version: 1, layers: [], entities: [] });
      renderApp("/cad?id=a", {
        cad_list: () => [{ id: "a", projectId: null, name: "Panel A", doc, updatedAt: "2026-01-01T08:00:00+00:00" }],
        list_projects: () => [],
      });
      await waitFor(() => expect(screen.getByLabelText("Sheet name")).toHaveProperty("value", "Panel A"));
      fireEvent.click(screen.getByTitle("Export PDF, for a print or a handover pack"));
      await waitFor(() => expect(screen.getByRole("status", { name: "Note" }).textContent).toBe(note));
      expect(downloads.names()).toEqual([]);
    } finally {
      downloads.restore();
    }
  });
});
