// The assistant's key-value memory in the back end. Failures never reach the tool:
// a read that fails answers null, a write that fails is dropped.
import { memoryGet, memoryRemove, memorySet } from "../api/commands";

export interface MemoryStore {
  get(key: string): Promise<string | null>;
  set(key: string, value: string): Promise<void>;
  remove(key: string): Promise<void>;
}

export const memoryStore: MemoryStore = {
  get: (key) => memoryGet(key).catch(() => null),
  set: (key, value) => memorySet(key, value).catch(() => {}),
  remove: (key) => memoryRemove(key).catch(() => {}),
};
