// One target's output: its file name, line count, Copy, Save or Download, and the text.
import type { ConversionResult } from "@kirv/ladder";
import { useCopied } from "../../ui/useCopied";
import { lineCount } from "./core/convertTexts";

export function ConvertOutput({
  result,
  saveLabel,
  onSave,
}: {
  result: ConversionResult;
  saveLabel: string;
  onSave: () => void;
}) {
  const [copied, copy] = useCopied(1800);
  return (
    <section aria-label="Output" className="flex min-w-0 flex-1 flex-col rounded border border-ink-200">
      <header className="flex flex-wrap items-center gap-2 border-b border-ink-100 px-2 py-1.5 text-xs">
        <span className="min-w-0 font-mono font-medium break-all">{result.filename}</span>
        <span className="whitespace-nowrap text-ink-500">{lineCount(result.text)} lines</span>
        <button
          type="button"
          className="ml-auto rounded border border-ink-200 px-2 py-0.5"
          onClick={() => copy(result.text)}
        >
          {copied ? "Copied" : "Copy"}
        </button>
        <button type="button" className="rounded border border-ink-200 px-2 py-0.5" onClick={onSave}>
          {saveLabel}
        </button>
      </header>
      <pre className="min-h-0 flex-1 overflow-auto p-2 font-mono text-[11.5px] leading-snug">{result.text}</pre>
    </section>
  );
}
