// A busy line: the turning mark and a short text.
import { SpinningMark } from "../ui/SpinningMark";

export function Busy({ text }: { text: string }) {
  return (
    <div className="flex items-center gap-2 text-sm text-ink-500">
      <SpinningMark size={14} className="text-teal-500" />
      <span>{text}</span>
    </div>
  );
}
