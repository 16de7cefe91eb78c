// The shell's update service, driven by the settings page. Its calls go to the shell,
// not to the back end's commands, and are refused by the shell while it has none.
import { invoke } from "./bridge";
import type { UpdateInfo } from "./types";

/** Asks whether a newer version exists; null when this one is the latest. */
export const checkForUpdate = async (): Promise<UpdateInfo | null> =>
  (await invoke<UpdateInfo | null>("shell:updater.check")) ?? null;

/** Downloads, verifies and installs the newer version; the studio restarts itself afterwards. */
export const downloadAndInstallUpdate = async (): Promise<void> => {
  await invoke<unknown>("shell:updater.download_and_install");
};
