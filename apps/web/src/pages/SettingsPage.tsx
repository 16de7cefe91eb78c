// Settings: the default model and updates.
import { ollamaModels, settingsLoad } from "../api/commands";
import type { ModelList, StudioSettings } from "../api/types";
import { PageColumn } from "./PageColumn";
import { ModelSection } from "./settings/ModelSection";
import { UpdatesSection } from "./settings/UpdatesSection";
import { useLoaded } from "./useLoaded";

interface SettingsRead {
  settings: PromiseSettledResult<StudioSettings>;
  models: PromiseSettledResult<ModelList>;
}

async function readSettings(): Promise<SettingsRead> {
  const [settings, models] = await Promise.allSettled([settingsLoad(), ollamaModels()]);
  return { settings, models };
}

export function SettingsPage() {
  const read = useLoaded(readSettings);
  const value = read.state === "ready" ? read.value : null;

  const model =
    value === null
      ? ({ state: "loading" } as const)
      : value.settings.status === "rejected"
        ? ({ state: "failed", reason: value.settings.reason } as const)
        : value.models.status === "rejected"
          ? ({ state: "failed", reason: value.models.reason } as const)
          : ({ state: "ready", value: { settings: value.settings.value, models: value.models.value } } as const);

  const storedCheck =
    value === null ? null : value.settings.status === "fulfilled" ? value.settings.value.checkForUpdates : false;

  return (
    <PageColumn>
      <h1 className="mb-8 text-2xl font-semibold text-ink-900">Settings</h1>
      <div className="flex flex-col gap-10">
        <ModelSection loaded={model} />
        <div className="h-px bg-ink-100" />
        <UpdatesSection stored={storedCheck} />
      </div>
    </PageColumn>
  );
}
