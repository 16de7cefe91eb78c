// Copy, and "Copied" for a while after.
import { Check, Copy } from "lucide-react";
import { Button } from "../../ui/Button";
import { joinClasses } from "../../ui/joinClasses";
import { useCopied } from "../../ui/useCopied";

export function CopyButton({ text, ms, className }: { text: string; ms: number; className?: string }) {
  const [copied, copy] = useCopied(ms);
  return (
    <Button variant="ghost" size="sm" className={joinClasses("h-7 px-2 text-xs", className)} onClick={() => copy(text)}>
      {copied ? <Check size={13} aria-hidden /> : <Copy size={13} aria-hidden />}
      {copied ? "Copied" : "Copy"}
    </Button>
  );
}
