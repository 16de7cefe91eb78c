// The dock's thread: the engineer's turns on the right, the assistant's on the left with
// their steps and problems, and chips that fill or answer.
import type { ReactNode } from "react";
import type { AssistantTurn } from "./core/assistantTypes";
import { StepList } from "./StepList";

export function TurnView({ turn }: { turn: AssistantTurn }) {
  if (turn.role === "you") {
    return (
      <div className="flex justify-end">
        <p className="max-w-[85%] rounded-xl rounded-br-sm bg-teal-50 px-3 py-1.5 text-xs whitespace-pre-wrap text-ink-900">
          {turn.text}
        </p>
      </div>
    );
  }
  return (
    <div className="max-w-[92%] text-xs text-ink-800" data-testid="assistant-reply">
      <p className="whitespace-pre-wrap">{turn.text}</p>
      {turn.steps && <StepList steps={turn.steps} />}
      {turn.problems && turn.problems.length > 0 && (
        <ul className="mt-1.5 rounded-md border border-warning/40 bg-warning/10 px-2.5 py-1.5 text-ink-800">
          {turn.problems.map((problem, i) => (
            <li key={i}>{problem}</li>
          ))}
        </ul>
      )}
    </div>
  );
}

export function Chip({ children, onClick }: { children: ReactNode; onClick: () => void }) {
  return (
    <button
      type="button"
      className="rounded-full border border-teal-100 bg-white px-2.5 py-1 text-left text-xs text-teal-700 hover:bg-teal-50"
      onClick={onClick}
    >
      {children}
    </button>
  );
}
