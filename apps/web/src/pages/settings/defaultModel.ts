// Which model the settings page shows as chosen, and how a choice is stored: the
// current settings are read again and saved whole with only the default model changed.
import type { ModelList, StudioSettings } from "../../api/types";
import { settingsLoad, settingsSave } from "../../api/commands";
import { modelSize } from "../../format/sizes";

export function selectedModel(settings: StudioSettings | null, list: ModelList): string {
  return settings?.defaultModel ?? list.suggested ?? list.models[0]?.name ?? "";
}

export function modelLabel(name: string, sizeBytes: number): string {
  return `${name} · ${modelSize(sizeBytes)}`;
}

export async function saveDefaultModel(name: string): Promise<void> {
  const current = await settingsLoad();
  await settingsSave({ ...current, defaultModel: name });
}
