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
  save: ({ id, name, data }) => desktopApi.saveCad(id, name, JSON.stringify(data)),
  rename: async (id, name) => {
    await desktopApi.renameCad(id, name);
  },
  remove: (id) => desktopApi.deleteCad(id),
  setProject: async (id, projectId) => {
    await desktopApi.setCadProject(id, projectId);
  },
};

export const sheetRoute = (id: string): string => `/cad?id=${encodeURIComponent(id)}`;
export const projectRoute = (id: string): string => `/project?id=${id}`;
