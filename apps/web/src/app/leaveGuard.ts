// The tools' unsaved work, asked about before the page is left: each open editor
// registers what it holds, and every way out (an in-app link, File › Close, a
// reload, closing the window) asks while any of them holds unsaved work.

export interface LeaveGuard {
  /** What holds the work, as the question names it ("This sheet"). */
  readonly what: string;
  readonly unsaved: () => boolean;
  /** Saves the work; true when it was stored. */
  readonly save?: () => Promise<boolean>;
}

const guards = new Set<LeaveGuard>();

/** Registers a guard; the answer removes it. */
export function addLeaveGuard(guard: LeaveGuard): () => void {
  guards.add(guard);
  return () => {
    guards.delete(guard);
  };
}

/** The guards that hold unsaved work now. */
export function unsavedGuards(): LeaveGuard[] {
  return [...guards].filter((guard) => guard.unsaved());
}

/** The page's question for leaving with the given guards' work unsaved. */
export function leaveQuestion(holding: readonly LeaveGuard[]): string {
  const what = holding[0]?.what ?? "This page";
  return `${what} has unsaved changes. Leave and lose them?`;
}

// The window's own question on a reload or a close, asked only while work is unsaved.
function onBeforeUnload(event: BeforeUnloadEvent): void {
  if (unsavedGuards().length === 0) return;
  event.preventDefault();
  // Older engines ask only when a text is set.
  event.returnValue = "";
}

if (typeof window !== "undefined") window.addEventListener("beforeunload", onBeforeUnload);
