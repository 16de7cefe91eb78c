// The chat page (/chat, or /chat?project=ID for a chat grounded in an imported project).
import { useCallback, useEffect, useState } from "react";
import { Link, useSearchParams } from "react-router";
import { autoFixSt, validateSt } from "../../api/commands";
import type { ProjectSummary, ValidatorReport } from "../../api/types";
import { Busy } from "../../pages/Busy";
import { Notice } from "../../pages/Notice";
import { ChatPanel, type SendFn } from "./ChatPanel";
import { chooseModel, openConversation, type OpenedConversation } from "./openChat";
import { streamChat } from "./streamChat";

type Opening =
  | { state: "loading" }
  | { state: "banner"; banner: string; conversation: OpenedConversation | null }
  | { state: "ready"; conversation: OpenedConversation; model: string };

function Header({ project, model }: { project: ProjectSummary | null; model: string | null }) {
  const modelName = model ?? "no model";
  if (!project) {
    return (
      <header className="flex items-start justify-between gap-4 border-b border-ink-100 px-6 py-4">
        <div>
          <h1 className="text-xl font-semibold text-ink-900">Chat</h1>
          <p className="mt-0.5 text-sm text-ink-500">Free-form. Open a project for grounded answers.</p>
        </div>
        <p className="text-xs text-ink-500">Local · {modelName}</p>
      </header>
    );
  }
  return (
    <header className="flex items-start justify-between gap-4 border-b border-ink-100 px-6 py-4">
      <div className="min-w-0">
        <nav className="text-xs text-ink-400" aria-label="Trail">
          <Link to="/" className="hover:text-ink-700">
            Projects
          </Link>
          {" / "}
          <Link to={`/project?id=${encodeURIComponent(project.id)}`} className="hover:text-ink-700">
            {project.name}
          </Link>
        </nav>
        <h1 className="mt-1 truncate text-xl font-semibold text-ink-900">{project.name} · Chat</h1>
      </div>
      <p className="text-xs text-ink-500">
        {project.vendor} · {project.routineCount} routines · {project.tagCount} tags · {modelName}
      </p>
    </header>
  );
}

function useOpening(projectId: string | null): Opening {
  const [opening, setOpening] = useState<{ key: string | null; value: Opening }>({
    key: projectId,
    value: { state: "loading" },
  });
  useEffect(() => {
    let current = true;
    const settle = (value: Opening) => current && setOpening({ key: projectId, value });
    (async () => {
      const conversation = await openConversation(projectId);
      if (!conversation.ok) return settle({ state: "banner", banner: conversation.banner, conversation: null });
      const model = await chooseModel();
      if (!model.ok) return settle({ state: "banner", banner: model.banner, conversation: conversation.value });
      settle({ state: "ready", conversation: conversation.value, model: model.value });
    })();
    return () => {
      current = false;
    };
  }, [projectId]);
  return opening.key === projectId ? opening.value : { state: "loading" };
}

function ReadyChat({
  projectId,
  conversation,
  model,
}: {
  projectId: string | null;
  conversation: OpenedConversation;
  model: string;
}) {
  // A project id that names no stored project keeps the conversation bound to it, but
  // the model is not grounded in a project that does not exist.
  const groundedIn = conversation.project ? projectId : null;
  const send: SendFn = useCallback(
    (messages, signal) =>
      streamChat({ messages, model, projectId: groundedIn, conversationId: conversation.conversationId, signal }),
    [model, groundedIn, conversation.conversationId],
  );
  const autoFix = useCallback(
    (source: string, initialReport: ValidatorReport) =>
      autoFixSt({ source, initialReport, projectId: groundedIn, model }),
    [groundedIn, model],
  );
  return (
    <ChatPanel
      initialMessages={conversation.messages}
      send={send}
      projectId={groundedIn}
      validate={validateSt}
      autoFix={autoFix}
      placeholder={
        conversation.project
          ? "Ask about MainRoutine, generate ST, explain a tag…"
          : "Ask kirV Studio (running entirely on your machine)…"
      }
    />
  );
}

export function ChatPage() {
  const [params] = useSearchParams();
  const projectId = params.get("project") || null;
  const opening = useOpening(projectId);

  if (opening.state === "loading") {
    return (
      <div className="p-8">
        <Busy text={projectId === null ? "Loading…" : " Loading project…"} />
      </div>
    );
  }
  const conversation = opening.conversation;
  return (
    <div className="flex h-full min-h-0 flex-col">
      <Header project={conversation?.project ?? null} model={opening.state === "ready" ? opening.model : null} />
      {opening.state === "banner" ? (
        <div className="mx-auto w-full max-w-[52rem] px-6 py-6">
          <Notice tone="warning">{opening.banner}</Notice>
        </div>
      ) : (
        <ReadyChat projectId={projectId} conversation={opening.conversation} model={opening.model} />
      )}
    </div>
  );
}
