// The default model: the installed models of the local model server, one of them chosen.
import { useEffect, useRef, useState } from "react";
import type { ModelList, StudioSettings } from "../../api/types";
import { errorMessage } from "../../format/errorText";
import { MODEL_SERVER_DOWNLOAD } from "../externalLinks";
import { Notice } from "../Notice";
import type { Loaded } from "../useLoaded";
import { modelLabel, saveDefaultModel, selectedModel } from "./defaultModel";

export interface ModelSectionProps {
  loaded: Loaded<{ settings: StudioSettings; models: ModelList }>;
}

const SAVED_FOR_MS = 1500;

function ModelChoice({ settings, models }: { settings: StudioSettings; models: ModelList }) {
  const [chosen, setChosen] = useState(() => selectedModel(settings, models));
  const [saving, setSaving] = useState(false);
  const [message, setMessage] = useState<string | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => () => clearTimeout(timer.current), []);

  const choose = async (name: string) => {
    const before = chosen;
    setChosen(name);
    setSaving(true);
    setMessage(null);
    clearTimeout(timer.current);
    try {
      await saveDefaultModel(name);
      setMessage("Saved.");
      timer.current = setTimeout(() => setMessage(null), SAVED_FOR_MS);
    } catch (reason) {
      setChosen(before);
      setMessage(`Save failed: ${errorMessage(reason, "unknown")}`);
    } finally {
      setSaving(false);
    }
  };

  return (
    <div className="flex flex-col gap-2">
      <select
        aria-label="Default model"
        value={chosen}
        disabled={saving}
        onChange={(event) => void choose(event.target.value)}
        className="h-10 w-full max-w-md rounded-md border border-ink-200 bg-white px-3 text-sm text-ink-900 outline-none focus:border-teal-500 focus:ring-2 focus:ring-teal-500/20 disabled:opacity-60"
      >
        {models.models.map((model) => (
          <option key={model.name} value={model.name}>
            {modelLabel(model.name, model.sizeBytes)}
          </option>
        ))}
      </select>
      {models.suggested && <p className="text-xs text-ink-500">Suggested default: {models.suggested}</p>}
      {message && (
        <p role="status" className={message === "Saved." ? "text-sm text-success" : "text-sm text-danger"}>
          {message}
        </p>
      )}
    </div>
  );
}

export function ModelSection({ loaded }: ModelSectionProps) {
  let body;
  if (loaded.state === "loading") body = <p className="text-sm text-ink-500">Checking…</p>;
  else if (loaded.state === "failed") {
    body = (
      <Notice tone="warning">
        <p className="font-medium">{errorMessage(loaded.reason, "Ollama not reachable")}</p>
        <p className="mt-1 text-ink-600">
          Install Ollama from{" "}
          <a href={MODEL_SERVER_DOWNLOAD} target="_blank" rel="noreferrer" className="text-teal-700 underline">
            ollama.com/download
          </a>
          , then run <code className="rounded bg-white/70 px-1">ollama serve</code>.
        </p>
      </Notice>
    );
  } else if (loaded.value.models.models.length === 0) {
    body = (
      <p className="text-sm text-ink-600">
        No models pulled yet. Run e.g.{" "}
        <code className="rounded bg-ink-100 px-1 py-0.5 text-[13px]">ollama pull qwen2.5-coder:14b</code> in a terminal.
      </p>
    );
  } else {
    body = <ModelChoice settings={loaded.value.settings} models={loaded.value.models} />;
  }

  return (
    <section className="flex flex-col gap-3">
      <div>
        <h2 className="text-base font-semibold text-ink-900">Ollama model</h2>
        <p className="mt-1 text-sm text-ink-500">
          Model used for chat + ladder generation. Larger models are slower but produce better PLC code. Recommended:
          Qwen2.5-Coder 14B or 32B.
        </p>
      </div>
      {body}
    </section>
  );
}
