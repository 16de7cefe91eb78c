// The assistant's thread, steps, questions and run results.

export type StepState = "doing" | "done" | "skipped" | "failed";

export interface Step {
  id: string;
  label: string;
  state: StepState;
  detail?: string;
}

export interface AssistantTurn {
  /** "u" (a message sent), "a" (an answer to a question) or "r" (a reply), then the thread's length when it was added. */
  id: string;
  role: "you" | "kirv";
  text: string;
  steps?: Step[];
  problems?: string[];
  /** True while this turn's change can still be taken back. */
  undoable?: boolean;
}

export interface Question {
  id: string;
  text: string;
  options?: string[];
}

export interface RunResult {
  text: string;
  problems?: string[];
  undoable?: boolean;
}
