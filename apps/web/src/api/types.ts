// Reply and argument shapes of the back end's commands and of the shell's update service.
// Keys are exactly the JSON keys the back end writes.

/** The user's settings (settings.json). */
export interface StudioSettings {
  defaultModel: string | null;
  workspaceDir: string | null;
  lastProject: string | null;
  sidebarCollapsed: boolean;
  checkForUpdates: boolean;
}

export interface RoutineRef {
  name: string;
  language: string;
}

export interface TagRef {
  name: string;
  data_type: string | null;
}

/** The names found in an imported controller project (keys as stored, not camelCase). */
export interface ProjectManifest {
  routines: RoutineRef[];
  tags: TagRef[];
  udts: string[];
  aois: string[];
}

/** An imported controller project. `vendor` is "rockwell" or "codesys" in practice. */
export interface ProjectSummary {
  id: string;
  name: string;
  vendor: string;
  sourceFilename: string;
  sizeBytes: number;
  tagCount: number;
  routineCount: number;
  udtCount: number;
  aoiCount: number;
  parsedAt: string;
  manifest: ProjectManifest;
}

/** The marker file kirv-project.json of a project folder. */
export interface Manifest {
  format: number;
  id: string;
  name: string;
  client?: string;
  code?: string;
  created: string;
  updated: string;
  appVersion: string;
}

/** A project folder on disk: its full path and its marker's keys. */
export interface ProjectFolder extends Manifest {
  path: string;
}

/** One file found in a project folder's template folders. */
export interface ProjectFile {
  folder: string;
  name: string;
  bytes: number;
  path: string;
}

/** One stored ladder program, HMI application or CAD drawing; `doc` is the document's JSON text. */
export interface DocRecord {
  id: string;
  projectId: string | null;
  name: string;
  doc: string;
  updatedAt: string;
}

export interface Conversation {
  id: string;
  projectId: string | null;
  title: string | null;
  createdAt: string;
  updatedAt: string;
}

export interface Message {
  id: string;
  conversationId: string;
  role: string;
  content: string;
  createdAt: string;
}

/** One turn handed to the chat stream. */
export interface ChatMessage {
  role: string;
  content: string;
}

export type Severity = "error" | "warning" | "info";

export interface ValidatorDiagnostic {
  severity: Severity;
  line: number;
  column: number;
  message: string;
  source: string;
}

export interface ValidatorReport {
  ok: boolean;
  language: string;
  backend: string;
  diagnostics: ValidatorDiagnostic[];
}

export interface AutoFixAttempt {
  source: string;
  report: ValidatorReport;
}

export interface AutoFixResult {
  ok: boolean;
  source: string;
  report: ValidatorReport;
  attempts: AutoFixAttempt[];
}

export interface CompletionResult {
  text: string;
  model: string;
}

export interface ModelEntry {
  name: string;
  sizeBytes: number;
  modifiedAt: string | null;
}

export interface ModelList {
  models: ModelEntry[];
  suggested: string | null;
}

export interface ModelServerStatus {
  running: boolean;
  baseUrl: string;
  modelCount: number;
  error: string | null;
}

/** A newer version offered by the shell's update service. */
export interface UpdateInfo {
  version: string;
  date?: string | null;
  notes?: string | null;
}
