// One fenced block of a reply: the code, its Structured Text check once the reply is
// complete, the auto-fix when the check fails, and Copy.
import { useEffect, useRef, useState } from "react";
import { Wand2 } from "lucide-react";
import type { AutoFixResult, ValidatorReport } from "../../api/types";
import { Button } from "../../ui/Button";
import { SpinningMark } from "../../ui/SpinningMark";
import {
  checkFailedMessage,
  checkLabel,
  diagnosticLine,
  fixFailedNote,
  fixNote,
  isStructuredText,
  type CheckState,
} from "./checkTexts";
import { CopyButton } from "./CopyButton";

export type ValidateFn = (source: string) => Promise<ValidatorReport>;
export type AutoFixFn = (source: string, report: ValidatorReport) => Promise<AutoFixResult>;

export interface CodeBlockProps {
  language: string;
  body: string;
  /** True while the reply that holds the block is still arriving. */
  streaming: boolean;
  validate: ValidateFn;
  autoFix: AutoFixFn;
}

function useCodeCheck(code: string, streaming: boolean, checked: boolean, validate: ValidateFn) {
  const [state, setState] = useState<CheckState>({ kind: "idle" });
  const lastChecked = useRef<string | null>(null);
  const current = useRef(code);
  useEffect(() => {
    current.current = code;
    if (streaming || !checked || code === lastChecked.current) return;
    lastChecked.current = code;
    setState({ kind: "validating" });
    validate(code).then(
      (report) => current.current === code && setState({ kind: report.ok ? "ok" : "fail", report }),
      (reason: unknown) => current.current === code && setState({ kind: "error", message: checkFailedMessage(reason) }),
    );
  }, [code, streaming, checked, validate]);
  return state;
}

export function CodeBlock({ language, body, streaming, validate, autoFix }: CodeBlockProps) {
  const [fixed, setFixed] = useState<string | null>(null);
  const [fixing, setFixing] = useState(false);
  const [note, setNote] = useState<string | null>(null);
  const code = fixed ?? body;
  const state = useCodeCheck(code, streaming, isStructuredText(language), validate);

  const runFix = async () => {
    if (state.kind !== "fail" || fixing) return;
    setFixing(true);
    try {
      const result = await autoFix(code, state.report);
      setFixed(result.source);
      setNote(fixNote(result));
    } catch (reason) {
      setNote(fixFailedNote(reason));
    } finally {
      setFixing(false);
    }
  };

  const label = fixing ? "Auto-fixing…" : checkLabel(state);
  const tone = state.kind === "ok" ? "text-success" : state.kind === "idle" || fixing ? "text-ink-300" : "text-warning";
  return (
    <figure className="my-3 overflow-hidden rounded-lg border border-ink-100 bg-ink-50" data-testid="code-block">
      <figcaption className="flex items-center gap-3 border-b border-ink-100 bg-white px-3 py-1.5 text-xs">
        <span className="font-mono font-semibold tracking-wide text-ink-600">{language.toUpperCase()}</span>
        <span
          className={`flex items-center gap-1.5 ${tone}`}
          title={state.kind === "error" ? state.message : undefined}
          data-testid="check-state"
        >
          {(state.kind === "validating" || fixing) && <SpinningMark size={12} />}
          {label}
        </span>
        <span className="ml-auto flex items-center gap-1">
          {state.kind === "fail" && (
            <Button variant="outline" size="sm" className="h-7 px-2 text-xs" onClick={runFix} disabled={fixing}>
              <Wand2 size={13} aria-hidden />
              {fixing ? "Fixing…" : "Auto-fix"}
            </Button>
          )}
          <CopyButton text={code} ms={1500} />
        </span>
      </figcaption>
      <pre className="overflow-x-auto px-3 py-2 font-mono text-xs leading-5 whitespace-pre text-ink-800">
        <code>{code}</code>
      </pre>
      {state.kind === "fail" && (
        <ul className="border-t border-ink-100 px-3 py-2 font-mono text-xs text-ink-700">
          {state.report.diagnostics.map((diagnostic, i) => (
            <li key={i}>{diagnosticLine(diagnostic)}</li>
          ))}
        </ul>
      )}
      {state.kind === "error" && (
        <p className="border-t border-ink-100 px-3 py-2 text-xs text-danger">{state.message}</p>
      )}
      {note && <p className="border-t border-ink-100 px-3 py-2 text-xs text-ink-600">{note}</p>}
    </figure>
  );
}
