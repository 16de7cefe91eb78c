// The stored documents and one-shot completion as one service object, handed by the
// tool pages to the shared tool components. Ladder programs and HMI applications are
// objects here and travel as JSON text; CAD drawings are already JSON text.
import * as commands from "./commands";
import type { CompletionRequest } from "./commands";
import type { CompletionResult, DocRecord, ProjectSummary } from "./types";

export interface DesktopApi {
  listProjects(): Promise<ProjectSummary[]>;
  loadLadder(projectId: string | null): Promise<DocRecord | null>;
  saveLadder(projectId: string | null, name: string, program: unknown): Promise<DocRecord>;
  listLadder(): Promise<DocRecord[]>;
  listCad(): Promise<DocRecord[]>;
  getCad(id: string): Promise<DocRecord | null>;
  createCad(projectId: string | null, name: string, doc: string): Promise<DocRecord>;
  saveCad(id: string, name: string, doc: string): Promise<boolean>;
  renameCad(id: string, name: string): Promise<boolean>;
  setCadProject(id: string, projectId: string | null): Promise<boolean>;
  deleteCad(id: string): Promise<void>;
  listHmi(): Promise<DocRecord[]>;
  getHmi(id: string): Promise<DocRecord | null>;
  createHmi(projectId: string | null, name: string, application: unknown): Promise<DocRecord>;
  saveHmi(id: string, name: string, application: unknown): Promise<boolean>;
  deleteHmi(id: string): Promise<null>;
  aiComplete(request: CompletionRequest): Promise<CompletionResult>;
}

export const desktopApi: DesktopApi = {
  listProjects: () => commands.listProjects(),
  loadLadder: (projectId) => commands.ladderLoad(projectId),
  saveLadder: (projectId, name, program) => commands.ladderSave(projectId, name, JSON.stringify(program)),
  listLadder: () => commands.ladderList(),
  listCad: () => commands.cadList(),
  getCad: (id) => commands.cadGet(id),
  createCad: (projectId, name, doc) => commands.cadCreate(projectId, name, doc),
  saveCad: (id, name, doc) => commands.cadSave(id, name, doc),
  renameCad: (id, name) => commands.cadRename(id, name),
  setCadProject: (id, projectId) => commands.cadSetProject(id, projectId),
  deleteCad: (id) => commands.cadDelete(id),
  listHmi: () => commands.hmiList(),
  getHmi: (id) => commands.hmiGet(id),
  createHmi: (projectId, name, application) => commands.hmiCreate(projectId, name, JSON.stringify(application)),
  saveHmi: (id, name, application) => commands.hmiSave(id, name, JSON.stringify(application)),
  deleteHmi: (id) => commands.hmiDelete(id),
  aiComplete: (request) => commands.aiComplete(request),
};
