import { describe, expect, it } from "vitest";
import * as commands from "./commands";
import { desktopApi } from "./desktopApi";
import { checkForUpdate, downloadAndInstallUpdate } from "./updater";
import { installFakeBridge } from "../test/fakeBridge";
import type { ValidatorReport } from "./types";

const report: ValidatorReport = { ok: false, language: "ST", backend: "light", diagnostics: [] };

// [call, command, arguments sent]
const CASES: Array<[string, () => Promise<unknown>, string, Record<string, unknown>]> = [
  ["ping", () => commands.ping(), "ping", {}],
  ["settingsLoad", () => commands.settingsLoad(), "settings_load", {}],
  [
    "settingsSave",
    () =>
      commands.settingsSave({
        defaultModel: "m",
        workspaceDir: null,
        lastProject: null,
        sidebarCollapsed: true,
        checkForUpdates: false,
      }),
    "settings_save",
    {
      settings: {
        defaultModel: "m",
        workspaceDir: null,
        lastProject: null,
        sidebarCollapsed: true,
        checkForUpdates: false,
      },
    },
  ],
  ["getWorkspaceDir", () => commands.getWorkspaceDir(), "get_workspace_dir", {}],
  ["setWorkspaceDir", () => commands.setWorkspaceDir("/w"), "set_workspace_dir", { dir: "/w" }],
  ["setLastProject", () => commands.setLastProject(null), "set_last_project", { project: null }],
  ["setSidebarCollapsed", () => commands.setSidebarCollapsed(true), "set_sidebar_collapsed", { collapsed: true }],
  ["setCheckForUpdates", () => commands.setCheckForUpdates(false), "set_check_for_updates", { enabled: false }],
  ["memoryGet", () => commands.memoryGet("k"), "memory_get", { key: "k" }],
  ["memorySet", () => commands.memorySet("k", ""), "memory_set", { key: "k", value: "" }],
  ["memoryRemove", () => commands.memoryRemove("k"), "memory_remove", { key: "k" }],
  ["listProjects", () => commands.listProjects(), "list_projects", {}],
  ["getProject", () => commands.getProject("p1"), "get_project", { id: "p1" }],
  ["deleteProject", () => commands.deleteProject("p1"), "delete_project", { id: "p1" }],
  ["pickAndParseProject", () => commands.pickAndParseProject(), "pick_and_parse_project", {}],
  ["createConversation", () => commands.createConversation(null), "create_conversation", { projectId: null }],
  ["ensureConversation", () => commands.ensureConversation("p1"), "ensure_conversation", { projectId: "p1" }],
  ["listMessages", () => commands.listMessages("c1"), "list_messages", { conversationId: "c1" }],
  [
    "appendMessage",
    () => commands.appendMessage("c1", "user", "hi"),
    "append_message",
    { conversationId: "c1", role: "user", content: "hi" },
  ],
  ["deleteConversation", () => commands.deleteConversation("c1"), "delete_conversation", { conversationId: "c1" }],
  ["ladderLoad", () => commands.ladderLoad(null), "ladder_load", { projectId: null }],
  ["ladderList", () => commands.ladderList(), "ladder_list", {}],
  ["hmiList", () => commands.hmiList(), "hmi_list", {}],
  ["hmiGet", () => commands.hmiGet("h"), "hmi_get", { id: "h" }],
  ["cadList", () => commands.cadList(), "cad_list", {}],
  ["cadGet", () => commands.cadGet("c"), "cad_get", { id: "c" }],
  ["cadDelete", () => commands.cadDelete("c"), "cad_delete", { id: "c" }],
  ["pickWorkspace", () => commands.pickWorkspace(), "pick_workspace", {}],
  ["openProjectFolder", () => commands.openProjectFolder(), "open_project_folder", {}],
  ["listProjectFolders", () => commands.listProjectFolders("/w"), "list_project_folders", { parent: "/w" }],
  [
    "createProjectFolder without client and code",
    () => commands.createProjectFolder({ parent: "/w", name: "Line 4" }),
    "create_project_folder",
    { parent: "/w", name: "Line 4", client: null, code: null },
  ],
  [
    "createProjectFolder with client and code",
    () => commands.createProjectFolder({ parent: "/w", name: "L", client: "ACME", code: "J-1" }),
    "create_project_folder",
    { parent: "/w", name: "L", client: "ACME", code: "J-1" },
  ],
  ["revealProject", () => commands.revealProject("/w/p"), "reveal_project", { project: "/w/p" }],
  [
    "saveIntoProject",
    () =>
      commands.saveIntoProject({
        project: "/p",
        kind: "pdf-drawing",
        filename: "a.pdf",
        contents: "QQ==",
        base64: true,
      }),
    "save_into_project",
    { project: "/p", kind: "pdf-drawing", filename: "a.pdf", contents: "QQ==", base64: true },
  ],
  [
    "readFromProject",
    () => commands.readFromProject({ project: "/p", kind: "spec", filename: "a.md" }),
    "read_from_project",
    { project: "/p", kind: "spec", filename: "a.md" },
  ],
  ["listProjectFiles", () => commands.listProjectFiles("/p"), "list_project_files", { project: "/p" }],
  ["validateSt", () => commands.validateSt("x := 1;"), "validate_st", { source: "x := 1;" }],
  [
    "autoFixSt",
    () => commands.autoFixSt({ source: "s", initialReport: report, projectId: null, model: "m", maxAttempts: 2 }),
    "auto_fix_st",
    { source: "s", initialReport: report, projectId: null, model: "m", maxAttempts: 2 },
  ],
  ["ollamaModels", () => commands.ollamaModels(), "ollama_models", {}],
  ["ollamaStatus", () => commands.ollamaStatus(), "ollama_status", {}],
  [
    "ollamaChatStream",
    () => commands.ollamaChatStream({ channelId: "ch", messages: [{ role: "user", content: "q" }], model: "m" }),
    "ollama_chat_stream",
    { channelId: "ch", messages: [{ role: "user", content: "q" }], model: "m" },
  ],
  // desktopApi: programs and applications go as JSON text, CAD drawings unchanged.
  [
    "desktopApi.saveLadder",
    () => desktopApi.saveLadder(null, "Main", { name: "Main", rungs: [] }),
    "ladder_save",
    { projectId: null, name: "Main", doc: '{"name":"Main","rungs":[]}' },
  ],
  [
    "desktopApi.createHmi",
    () => desktopApi.createHmi("p1", "Line", { screens: [] }),
    "hmi_create",
    { projectId: "p1", name: "Line", doc: '{"screens":[]}' },
  ],
  [
    "desktopApi.saveHmi",
    () => desktopApi.saveHmi("h1", "Line", { screens: [1] }),
    "hmi_save",
    { id: "h1", name: "Line", doc: '{"screens":[1]}' },
  ],
  ["desktopApi.deleteHmi", () => desktopApi.deleteHmi("h1"), "hmi_delete", { id: "h1" }],
  [
    "desktopApi.createCad",
    () => desktopApi.createCad(null, "Sheet", '{"version":1}'),
    "cad_create",
    { projectId: null, name: "Sheet", doc: '{"version":1}' },
  ],
  [
    "desktopApi.saveCad",
    () => desktopApi.saveCad("c1", "Sheet", '{"version":1}'),
    "cad_save",
    { id: "c1", name: "Sheet", doc: '{"version":1}' },
  ],
  ["desktopApi.renameCad", () => desktopApi.renameCad("c1", "B"), "cad_rename", { id: "c1", name: "B" }],
  [
    "desktopApi.setCadProject",
    () => desktopApi.setCadProject("c1", null),
    "cad_set_project",
    { id: "c1", projectId: null },
  ],
  [
    "desktopApi.aiComplete",
    () => desktopApi.aiComplete({ system: "", prompt: "p", model: null, maxTokens: 64 }),
    "ai_complete",
    { system: "", prompt: "p", model: null, maxTokens: 64 },
  ],
  ["updater check", () => checkForUpdate(), "shell:updater.check", {}],
  ["updater install", () => downloadAndInstallUpdate(), "shell:updater.download_and_install", {}],
];

describe("command layer", () => {
  it.each(CASES)("%s sends its command with exactly its arguments", async (_name, call, cmd, args) => {
    const bridge = installFakeBridge({ [cmd]: () => null });
    await call();
    expect(bridge.calls).toEqual([[cmd, args]]);
  });

  it("hands back replies as they came, and resolves with nothing for commands that answer nothing", async () => {
    installFakeBridge({
      get_project: () => null,
      list_projects: () => [{ id: "a" }],
      settings_save: () => "ignored",
      delete_project: () => 7,
      hmi_delete: () => null,
      cad_save: () => true,
    });
    await expect(commands.getProject("x")).resolves.toBeNull();
    await expect(commands.listProjects()).resolves.toEqual([{ id: "a" }]);
    await expect(commands.settingsSave({} as never)).resolves.toBeUndefined();
    await expect(commands.deleteProject("x")).resolves.toBeUndefined();
    await expect(desktopApi.deleteHmi("x")).resolves.toBeNull();
    await expect(desktopApi.saveCad("x", "n", "{}")).resolves.toBe(true);
  });

  it("rejects with the back end's plain text, also for a command that is not served", async () => {
    installFakeBridge({
      delete_project: () => {
        throw "database is locked";
      },
    });
    await expect(commands.deleteProject("x")).rejects.toBe("database is locked");
    await expect(commands.settingsLoad()).rejects.toBe("Command settings_load not found");
  });

  it("turns a missing shell into a rejection rather than a thrown error", async () => {
    await expect(commands.ping()).rejects.toMatch(/not reachable/);
  });

  it("treats an update service that answers nothing as no newer version", async () => {
    installFakeBridge({ "shell:updater.check": () => undefined });
    await expect(checkForUpdate()).resolves.toBeNull();
  });
});
