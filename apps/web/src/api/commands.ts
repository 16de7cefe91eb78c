// One small function per back-end command. Each sends the command's argument object
// and hands back the reply; rejections carry the back end's text unchanged. Functions
// typed `Promise<void>` wait for the reply and then resolve with nothing.
import { invoke, listen, type Unlisten } from "./bridge";
import type {
  AutoFixResult,
  ChatMessage,
  CompletionResult,
  Conversation,
  DocRecord,
  Message,
  ModelList,
  ModelServerStatus,
  ProjectFile,
  ProjectFolder,
  ProjectSummary,
  StudioSettings,
  ValidatorReport,
} from "./types";

async function nothing(cmd: string, args?: Record<string, unknown>): Promise<void> {
  await invoke<unknown>(cmd, args);
}

// Application core

export const ping = async (): Promise<string> => invoke<string>("ping");

// Settings and UI state

export const settingsLoad = async (): Promise<StudioSettings> => invoke<StudioSettings>("settings_load");
export const settingsSave = async (settings: StudioSettings): Promise<void> => nothing("settings_save", { settings });
export const getWorkspaceDir = async (): Promise<string | null> => invoke<string | null>("get_workspace_dir");
export const setWorkspaceDir = async (dir: string): Promise<void> => nothing("set_workspace_dir", { dir });
export const setLastProject = async (project: string | null): Promise<void> => nothing("set_last_project", { project });
export const setSidebarCollapsed = async (collapsed: boolean): Promise<void> =>
  nothing("set_sidebar_collapsed", { collapsed });
export const setCheckForUpdates = async (enabled: boolean): Promise<void> =>
  nothing("set_check_for_updates", { enabled });

// Key-value memory

export const memoryGet = async (key: string): Promise<string | null> => invoke<string | null>("memory_get", { key });
export const memorySet = async (key: string, value: string): Promise<void> => nothing("memory_set", { key, value });
export const memoryRemove = async (key: string): Promise<void> => nothing("memory_remove", { key });

// Imported controller projects

export const listProjects = async (): Promise<ProjectSummary[]> => invoke<ProjectSummary[]>("list_projects");
export const getProject = async (id: string): Promise<ProjectSummary | null> =>
  invoke<ProjectSummary | null>("get_project", { id });
export const deleteProject = async (id: string): Promise<void> => nothing("delete_project", { id });
export const pickAndParseProject = async (): Promise<ProjectSummary | null> =>
  invoke<ProjectSummary | null>("pick_and_parse_project");

// Conversations and messages

export const createConversation = async (projectId: string | null): Promise<Conversation> =>
  invoke<Conversation>("create_conversation", { projectId });
export const ensureConversation = async (projectId: string | null): Promise<Conversation> =>
  invoke<Conversation>("ensure_conversation", { projectId });
export const listMessages = async (conversationId: string): Promise<Message[]> =>
  invoke<Message[]>("list_messages", { conversationId });
export const appendMessage = async (conversationId: string, role: string, content: string): Promise<Message> =>
  invoke<Message>("append_message", { conversationId, role, content });
export const deleteConversation = async (conversationId: string): Promise<void> =>
  nothing("delete_conversation", { conversationId });

// Stored documents: `doc` is the document's JSON text (desktopApi turns objects into it).

export const ladderLoad = async (projectId: string | null): Promise<DocRecord | null> =>
  invoke<DocRecord | null>("ladder_load", { projectId });
export const ladderSave = async (projectId: string | null, name: string, doc: string): Promise<DocRecord> =>
  invoke<DocRecord>("ladder_save", { projectId, name, doc });
export const ladderList = async (): Promise<DocRecord[]> => invoke<DocRecord[]>("ladder_list");

export const hmiList = async (): Promise<DocRecord[]> => invoke<DocRecord[]>("hmi_list");
export const hmiGet = async (id: string): Promise<DocRecord | null> => invoke<DocRecord | null>("hmi_get", { id });
export const hmiCreate = async (projectId: string | null, name: string, doc: string): Promise<DocRecord> =>
  invoke<DocRecord>("hmi_create", { projectId, name, doc });
export const hmiSave = async (id: string, name: string, doc: string): Promise<boolean> =>
  invoke<boolean>("hmi_save", { id, name, doc });
export const hmiDelete = async (id: string): Promise<null> => invoke<null>("hmi_delete", { id });

export const cadList = async (): Promise<DocRecord[]> => invoke<DocRecord[]>("cad_list");
export const cadGet = async (id: string): Promise<DocRecord | null> => invoke<DocRecord | null>("cad_get", { id });
export const cadCreate = async (projectId: string | null, name: string, doc: string): Promise<DocRecord> =>
  invoke<DocRecord>("cad_create", { projectId, name, doc });
export const cadSave = async (id: string, name: string, doc: string): Promise<boolean> =>
  invoke<boolean>("cad_save", { id, name, doc });
export const cadRename = async (id: string, name: string): Promise<boolean> =>
  invoke<boolean>("cad_rename", { id, name });
export const cadDelete = async (id: string): Promise<void> => nothing("cad_delete", { id });
export const cadSetProject = async (id: string, projectId: string | null): Promise<boolean> =>
  invoke<boolean>("cad_set_project", { id, projectId });

// Workspace folders

export const pickWorkspace = async (): Promise<string | null> => invoke<string | null>("pick_workspace");
export const openProjectFolder = async (): Promise<ProjectFolder | null> =>
  invoke<ProjectFolder | null>("open_project_folder");
export const listProjectFolders = async (parent: string): Promise<ProjectFolder[]> =>
  invoke<ProjectFolder[]>("list_project_folders", { parent });

export interface NewProjectFolder {
  parent: string;
  name: string;
  client?: string | null;
  code?: string | null;
}

export const createProjectFolder = async ({ parent, name, client, code }: NewProjectFolder): Promise<ProjectFolder> =>
  invoke<ProjectFolder>("create_project_folder", { parent, name, client: client ?? null, code: code ?? null });
export const revealProject = async (project: string): Promise<void> => nothing("reveal_project", { project });

// Project files

export interface ProjectFileSave {
  project: string;
  kind: string;
  filename: string;
  contents: string;
  base64?: boolean;
}

export interface ProjectFileRead {
  project: string;
  kind: string;
  filename: string;
}

export const saveIntoProject = async (file: ProjectFileSave): Promise<string> =>
  invoke<string>("save_into_project", { ...file });
export const readFromProject = async (file: ProjectFileRead): Promise<string | null> =>
  invoke<string | null>("read_from_project", { ...file });
export const listProjectFiles = async (project: string): Promise<ProjectFile[]> =>
  invoke<ProjectFile[]>("list_project_files", { project });

// Validation and the model server

export const validateSt = async (source: string): Promise<ValidatorReport> =>
  invoke<ValidatorReport>("validate_st", { source });

export interface AutoFixRequest {
  source: string;
  initialReport: ValidatorReport;
  projectId?: string | null;
  model?: string | null;
  maxAttempts?: number | null;
}

export const autoFixSt = async ({
  source,
  initialReport,
  projectId,
  model,
  maxAttempts,
}: AutoFixRequest): Promise<AutoFixResult> =>
  invoke<AutoFixResult>("auto_fix_st", { source, initialReport, projectId, model, maxAttempts });

export interface CompletionRequest {
  system: string;
  prompt: string;
  model?: string | null;
  maxTokens?: number | null;
}

export const aiComplete = async ({ system, prompt, model, maxTokens }: CompletionRequest): Promise<CompletionResult> =>
  invoke<CompletionResult>("ai_complete", { system, prompt, model, maxTokens });

export const ollamaModels = async (): Promise<ModelList> => invoke<ModelList>("ollama_models");
export const ollamaStatus = async (): Promise<ModelServerStatus> => invoke<ModelServerStatus>("ollama_status");

export interface ChatStreamRequest {
  channelId: string;
  messages: ChatMessage[];
  model: string;
  temperature?: number | null;
  maxTokens?: number | null;
  projectId?: string | null;
  conversationId?: string | null;
}

export type { Unlisten };

/** Subscribes to a back-end event (a chat stream's channel); the answer unsubscribes. */
export const listenEvent = <T>(event: string, handler: (payload: T) => void): Unlisten => listen<T>(event, handler);

/** Starts a streamed reply; its text arrives as events on the request's channel. */
export const ollamaChatStream = async (request: ChatStreamRequest): Promise<void> =>
  nothing("ollama_chat_stream", { ...request });
