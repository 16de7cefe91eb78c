// The editor's passing words: the notice under the head, the hint under the work
// area, and the status line at the foot of the window.
import { AlertTriangle, CheckCircle2, X } from "lucide-react";
import type { Notice } from "@kirv/ladder";
import { joinClasses } from "../../../ui/joinClasses";

const noticeTone: Record<Notice["tone"], string> = {
  ok: "border-[#16A34A55] bg-[#F0FDF4] text-[#15803D]",
  warn: "border-[#F59E0B66] bg-[#FFFBEB] text-[#B45309]",
  info: "border-[#2891FF55] bg-[#2891FF10] text-[#1d4ed8]",
};

export function NoticeLine({ notice, onClose }: { notice: Notice | null; onClose: () => void }) {
  if (!notice) return null;
  return (
    <div
      className={joinClasses(
        "mx-2 mt-2 flex items-center gap-2 rounded border px-3 py-1.5 text-xs",
        noticeTone[notice.tone],
      )}
    >
      {notice.tone === "ok" ? <CheckCircle2 size={12} aria-hidden /> : <AlertTriangle size={12} aria-hidden />}
      <span className="flex-1" role="status">
        {notice.text}
      </span>
      <button type="button" aria-label="Close the notice" onClick={onClose}>
        <X size={12} />
      </button>
    </div>
  );
}

export function HintLine({ hint, onClose }: { hint: string | null; onClose: () => void }) {
  if (!hint) return null;
  return (
    <p className="mx-2 mb-1 flex items-center gap-2 rounded border border-[#2891FF55] bg-[#2891FF10] px-3 py-1 text-xs text-[#1d4ed8]">
      <span className="flex-1">{hint}</span>
      <button type="button" aria-label="Close the hint" onClick={onClose}>
        <X size={12} />
      </button>
    </p>
  );
}

export function StatusLine({ status }: { status: string | null }) {
  if (!status) return null;
  return (
    <div
      role="status"
      className="fixed bottom-[18px] left-1/2 z-60 max-w-[460px] -translate-x-1/2 rounded-md bg-[#0F2030] px-3.5 py-2 text-[12.5px] text-[#F1F5F9]"
    >
      {status}
    </div>
  );
}
