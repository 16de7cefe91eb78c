// The page's own question before an in-app move leaves unsaved work: links (the
// sidebar, cross links) are stopped before the router sees them, and tools ask
// through `useConfirmLeave` and `useGuardedNavigate` for moves of their own.
import { createContext, type ReactNode, useCallback, useContext, useEffect, useRef, useState } from "react";
import { type NavigateOptions, useNavigate } from "react-router";
import { type LeaveGuard, addLeaveGuard, leaveQuestion, unsavedGuards } from "./leaveGuard";

type Ask = () => Promise<boolean>;

const AskContext = createContext<Ask>(() => Promise.resolve(true));

interface Question {
  holding: LeaveGuard[];
  answer: (leave: boolean) => void;
}

function isPlainClick(event: MouseEvent): boolean {
  return event.button === 0 && !event.metaKey && !event.ctrlKey && !event.shiftKey && !event.altKey;
}

export function LeaveGuardProvider({ children }: { children: ReactNode }) {
  const [question, setQuestion] = useState<Question | null>(null);
  const [busy, setBusy] = useState(false);
  const navigate = useNavigate();

  const ask = useCallback<Ask>(() => {
    const holding = unsavedGuards();
    if (holding.length === 0) return Promise.resolve(true);
    return new Promise<boolean>((resolve) => setQuestion({ holding, answer: resolve }));
  }, []);

  // Links are stopped in the capture phase, before the router's own handler runs.
  useEffect(() => {
    const onClick = (event: MouseEvent) => {
      if (event.defaultPrevented || !isPlainClick(event)) return;
      const link = (event.target as Element | null)?.closest?.("a[href]");
      if (!(link instanceof HTMLAnchorElement) || link.hasAttribute("download")) return;
      if (link.target !== "" && link.target !== "_self") return;
      const url = new URL(link.href, window.location.href);
      if (url.origin !== window.location.origin) return;
      const to = `${url.pathname}${url.search}${url.hash}`;
      const here = `${window.location.pathname}${window.location.search}`;
      if (`${url.pathname}${url.search}` === here || unsavedGuards().length === 0) return;
      event.preventDefault();
      event.stopPropagation();
      void ask().then((leave) => {
        if (leave) void navigate(to);
      });
    };
    document.addEventListener("click", onClick, true);
    return () => document.removeEventListener("click", onClick, true);
  }, [ask, navigate]);

  const close = (leave: boolean) => {
    question?.answer(leave);
    setQuestion(null);
  };
  const saveAndLeave = async () => {
    if (!question) return;
    setBusy(true);
    const saved = await Promise.all(question.holding.map((guard) => guard.save?.() ?? Promise.resolve(false)));
    setBusy(false);
    if (saved.every(Boolean)) close(true);
  };
  const canSave = question?.holding.every((guard) => guard.save !== undefined) ?? false;

  return (
    <AskContext.Provider value={ask}>
      {children}
      {question && (
        <div className="fixed inset-0 z-[100] flex items-center justify-center bg-black/30">
          <div
            role="alertdialog"
            aria-modal="true"
            aria-labelledby="leave-question"
            className="w-[min(26rem,calc(100vw-2rem))] rounded-md border border-ink-200 bg-white p-4 text-sm shadow-lg"
          >
            <p id="leave-question" className="text-ink-900">
              {leaveQuestion(question.holding)}
            </p>
            <div className="mt-4 flex flex-wrap justify-end gap-2">
              <button
                type="button"
                autoFocus
                onClick={() => close(false)}
                className="rounded border border-ink-200 px-3 py-1"
              >
                Stay
              </button>
              {canSave && (
                <button
                  type="button"
                  disabled={busy}
                  onClick={() => void saveAndLeave()}
                  className="rounded border border-ink-200 px-3 py-1"
                >
                  Save and leave
                </button>
              )}
              <button type="button" onClick={() => close(true)} className="rounded bg-red-700 px-3 py-1 text-white">
                Leave without saving
              </button>
            </div>
          </div>
        </div>
      )}
    </AskContext.Provider>
  );
}

/** Asks the page's question when work is unsaved; true when the move may go on. */
export function useConfirmLeave(): Ask {
  return useContext(AskContext);
}

/** A navigate that asks first while work is unsaved. */
export function useGuardedNavigate(): (to: string, options?: NavigateOptions) => void {
  const ask = useConfirmLeave();
  const navigate = useNavigate();
  return useCallback(
    (to, options) => {
      void ask().then((leave) => {
        if (leave) void navigate(to, options);
      });
    },
    [ask, navigate],
  );
}

/**
 * Registers the tool's unsaved work while it is shown. `unsaved` is read when a
 * move is asked about; `save`, when given, is offered as "Save and leave".
 */
export function useLeaveGuard(what: string, unsaved: boolean | (() => boolean), save?: () => Promise<boolean>): void {
  const latest = useRef({ what, unsaved, save });
  useEffect(() => {
    latest.current = { what, unsaved, save };
  });
  const hasSave = save !== undefined;
  useEffect(
    () =>
      addLeaveGuard({
        get what() {
          return latest.current.what;
        },
        unsaved: () => {
          const u = latest.current.unsaved;
          return typeof u === "function" ? u() : u;
        },
        ...(hasSave ? { save: () => latest.current.save?.() ?? Promise.resolve(false) } : {}),
      }),
    [hasSave],
  );
}
