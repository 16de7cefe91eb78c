// The drawing store over the back end's drawing commands.
import type { CadDrawing } from "@kirv/cad";
import { emptyDrawing } from "@kirv/cad";
import { desktopApi } from "../../api/desktopApi";

export interface CadStore {
  create(input: { name: string; projectId: string | null; data?: unknown }): Promise<{ id: string }>;
  save(input: { id: string; name: string; data: CadDrawing }): Promise<boolean>;
  rename(id: string, name: string): Promise<void>;
  remove(id: string): Promise<void>;
  setProject(id: string, projectId: string | null): Promise<void>;
}

export const cadStore: CadStore = {
  create: async ({ name, projectId, data }) => {
    const record = await desktopApi.createCad(projectId, name, JSON.stringify(data ?? emptyDrawing()));
    return { id: record.id };
  },
  save: async ({ id, name, data }) => {
    const doc = JSON.stringify(data);
    // Refused here rather than after the whole text has crossed to the back end.
    const refusal = storedSizeRefusal(doc);
    if (refusal) throw new Error(refusal);
    return desktopApi.saveCad(id, name, doc);
  },
  rename: async (id, name) => {
    await desktopApi.renameCad(id, name);
  },
  remove: (id) => desktopApi.deleteCad(id),
  setProject: async (id, projectId) => {
    await desktopApi.setCadProject(id, projectId);
  },
};

// The most the back end stores of one drawing, in bytes of its UTF-8 text.
export const STORED_LIMIT_BYTES = 4_000_000;

// The reason a drawing's text is too large to store, or undefined when it fits.
export function storedSizeRefusal(doc: string): string | undefined {
  // Each UTF-16 unit takes at most 3 bytes: a short text needs no count.
  if (doc.length * 3 <= STORED_LIMIT_BYTES) return undefined;
  const bytes = new TextEncoder().encode(doc).length;
  if (bytes <= STORED_LIMIT_BYTES) return undefined;
  return `that drawing is too large to store: ${(bytes / 1e6).toFixed(1)} MB, and a sheet holds at most ${STORED_LIMIT_BYTES / 1e6} MB`;
}

// Why a save the back end answered with false did not happen.
export const SHEET_GONE = "this sheet is no longer stored; it may have been deleted";

export const sheetRoute = (id: string): string => `/cad?id=${encodeURIComponent(id)}`;
export const projectRoute = (id: string): string => `/project?id=${id}`;
