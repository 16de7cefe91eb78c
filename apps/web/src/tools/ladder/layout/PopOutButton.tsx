// The small button that moves a routine, the tag table or the simulator into its own window.
import { ExternalLink } from "lucide-react";

export function PopOutButton({ label, title, onClick }: { label: string; title: string; onClick: () => void }) {
  return (
    <button
      type="button"
      aria-label={label}
      title={title}
      onClick={onClick}
      className="rounded p-0.5 text-[#64748B] hover:bg-[#E9EDF2] hover:text-[#0F172A]"
    >
      <ExternalLink size={12} aria-hidden />
    </button>
  );
}
