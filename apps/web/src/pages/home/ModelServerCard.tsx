// The model server's status on the home page.
import { Check, TriangleAlert } from "lucide-react";
import { ollamaStatus } from "../../api/commands";
import type { ModelServerStatus } from "../../api/types";
import { errorMessage } from "../../format/errorText";
import { SpinningMark } from "../../ui/SpinningMark";
import { joinClasses } from "../../ui/joinClasses";
import { MODEL_SERVER_DOWNLOAD } from "../externalLinks";
import { Notice } from "../Notice";
import { useLoaded } from "../useLoaded";

export const NOT_DETECTED = "Not detected on localhost:11434. Install Ollama and run `ollama serve`.";

export function runningLine(status: ModelServerStatus): string {
  const unit = status.modelCount === 1 ? "model" : "models";
  return `Running at ${status.baseUrl} · ${status.modelCount} ${unit} installed`;
}

export function ModelServerCard() {
  const status = useLoaded(ollamaStatus);
  const value = status.state === "ready" ? status.value : null;
  const running = value?.running === true;

  return (
    <div className="flex flex-col gap-3">
      {status.state === "failed" && <Notice tone="danger">{errorMessage(status.reason, "probe failed")}</Notice>}
      <div className="flex items-center gap-4 rounded-xl border border-ink-100 bg-white p-4 shadow-sm">
        <div
          className={joinClasses(
            "flex h-10 w-10 shrink-0 items-center justify-center rounded-lg",
            status.state === "loading" && "bg-teal-50 text-teal-600",
            status.state !== "loading" && running && "bg-success/15 text-success",
            status.state !== "loading" && !running && "bg-warning/15 text-warning",
          )}
        >
          {status.state === "loading" ? (
            <SpinningMark size={18} />
          ) : running ? (
            <Check size={20} aria-hidden />
          ) : (
            <TriangleAlert size={20} aria-hidden />
          )}
        </div>
        <div className="min-w-0 flex-1">
          <div className="text-sm font-semibold text-ink-900">Ollama</div>
          <div className="text-sm text-ink-500" data-testid="model-server-status">
            {status.state === "loading" && "Checking…"}
            {value && (value.running ? runningLine(value) : (value.error ?? NOT_DETECTED))}
            {status.state === "failed" && NOT_DETECTED}
          </div>
        </div>
        <a
          href={MODEL_SERVER_DOWNLOAD}
          target="_blank"
          rel="noreferrer"
          className="shrink-0 text-sm font-medium text-teal-600 hover:text-teal-700"
        >
          Get Ollama →
        </a>
      </div>
    </div>
  );
}
