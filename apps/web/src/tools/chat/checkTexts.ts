// What a code block says about its check and its auto-fix.
import type { AutoFixResult, ValidatorDiagnostic, ValidatorReport } from "../../api/types";

export type CheckState =
  | { kind: "idle" }
  | { kind: "validating" }
  | { kind: "ok"; report: ValidatorReport }
  | { kind: "fail"; report: ValidatorReport }
  | { kind: "error"; message: string };

/** Blocks whose fence word is st, in any letter case, are checked. */
export const isStructuredText = (language: string): boolean => language.toLowerCase() === "st";

/** The state line of the block's header. */
export function checkLabel(state: CheckState): string {
  switch (state.kind) {
    case "idle":
      return "";
    case "validating":
      return "Validating…";
    case "ok":
      return `${state.report.backend} OK`;
    case "fail": {
      const count = state.report.diagnostics.length;
      return `${state.report.backend} ${count} ${count === 1 ? "issue" : "issues"}`;
    }
    case "error":
      return "Validator unavailable";
  }
}

/** One finding under the code: "L" and its line ("-" when unknown), the message, the source. */
export function diagnosticLine(diagnostic: ValidatorDiagnostic): string {
  return `L${diagnostic.line === 0 ? "-" : diagnostic.line} ${diagnostic.message} ${diagnostic.source}`;
}

/** The note under the code after an auto-fix. */
export function fixNote(result: AutoFixResult): string {
  const retries = result.attempts.length - 1;
  if (!result.ok) return `${retries} retries didn't pass, best attempt shown.`;
  return `Fixed in ${retries} ${result.attempts.length === 2 ? "retry" : "retries"}.`;
}

/** The note when the auto-fix call itself failed: a rejection means the back end could not be reached. */
export function fixFailedNote(reason: unknown): string {
  return `Auto-fix failed: ${reason instanceof Error ? reason.message : "network"}`;
}

/** The error state's message when the check failed. */
export function checkFailedMessage(reason: unknown): string {
  return reason instanceof Error ? reason.message : "validator failed";
}
