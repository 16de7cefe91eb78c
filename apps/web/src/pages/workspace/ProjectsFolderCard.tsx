// The workspace folder: where project folders live.
import { FolderOpen, RefreshCw } from "lucide-react";
import { Button } from "../../ui/Button";
import { SpinningMark } from "../../ui/SpinningMark";

export interface ProjectsFolderCardProps {
  workspace: string | null;
  pickerUp: boolean;
  onPick: () => void;
  onLookAgain: () => void;
}

export function ProjectsFolderCard({ workspace, pickerUp, onPick, onLookAgain }: ProjectsFolderCardProps) {
  return (
    <section className="rounded-xl border border-ink-100 bg-white p-5">
      <h2 className="font-mono text-[10px] tracking-[0.12em] text-ink-400 uppercase">Projects folder</h2>
      {workspace ? (
        <div className="mt-2 flex items-center gap-3">
          <FolderOpen size={18} aria-hidden className="shrink-0 text-teal-600" />
          <span className="min-w-0 flex-1 truncate font-mono text-sm text-ink-800" title={workspace}>
            {workspace}
          </span>
          <Button variant="outline" size="sm" onClick={onPick} disabled={pickerUp}>
            Change
          </Button>
          <Button variant="ghost" size="sm" title="Look again" aria-label="Look again" onClick={onLookAgain}>
            <RefreshCw size={14} aria-hidden />
          </Button>
        </div>
      ) : (
        <div className="mt-2 flex items-center justify-between gap-4">
          <p className="text-sm text-ink-600">
            Not chosen yet. Pick a folder you already back up, such as the one your job files are in.
          </p>
          <Button variant="primary" size="sm" onClick={onPick} disabled={pickerUp}>
            {pickerUp && <SpinningMark size={14} />}
            Choose folder
          </Button>
        </div>
      )}
    </section>
  );
}
