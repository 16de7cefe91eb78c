// Where the editor's program is loaded from and saved to. The desktop adapter
// goes through the ladder program commands; "scratch" is the program of no project.

import { type LadderProgram, storedProgramText } from "@kirv/ladder";
import { ladderLoad, ladderSave } from "../../api/commands";

export interface StoredLadder {
  name: string;
  program: LadderProgram;
}

/** A stored program as read, before the editor repairs it. */
export interface LoadedLadder {
  name: string;
  program: unknown;
}

export interface LadderStorage {
  retentionNote?: string;
  load: (projectId: string) => Promise<LoadedLadder | null>;
  save: (projectId: string, stored: StoredLadder) => Promise<void>;
}

const owner = (projectId: string) => (projectId === "scratch" ? null : projectId);

export const desktopLadderStorage: LadderStorage = {
  retentionNote:
    "Saved on this machine, in the KIRV data folder. It is not sent anywhere. Back it up like any other file on this PC.",
  async load(projectId) {
    const record = await ladderLoad(owner(projectId));
    if (!record) return null;
    let program: unknown;
    try {
      program = JSON.parse(record.doc);
    } catch {
      // Not JSON: the editor refuses it with its reason and starts a new program.
      program = null;
    }
    return { name: record.name, program };
  },
  async save(projectId, { name, program }) {
    await ladderSave(owner(projectId), name, storedProgramText(program));
  },
};
