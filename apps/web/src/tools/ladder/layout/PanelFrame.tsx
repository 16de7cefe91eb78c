// One panel of the editor: a titled frame with its actions, help and close buttons.
import type { CSSProperties, ReactNode } from "react";
import { CircleHelp, X } from "lucide-react";
import { helpTopicTitle } from "@kirv/ladder";
import { HelpTip } from "../HelpTip";
import { editorPanel } from "../ladderPanels";
import "./layout.css";

export interface PanelFrameProps {
  id: string;
  onClose: (id: string) => void;
  /** Opens the manual at a topic; without it the panel has no help button. */
  onHelp?: (topic: string) => void;
  actions?: ReactNode;
  children?: ReactNode;
  bodyStyle?: CSSProperties;
}

const headerButton = "rounded p-0.5 text-[#64748B] hover:bg-[#E9EDF2] hover:text-[#0F172A]";

export function PanelFrame({ id, onClose, onHelp, actions, children, bodyStyle }: PanelFrameProps) {
  const def = editorPanel(id);
  const title = def?.title ?? id;
  return (
    <section
      data-tour={`panel-${id}`}
      aria-label={title}
      className="flex min-h-0 min-w-0 flex-col overflow-hidden rounded-[5px] border border-[#C9D2DC] bg-white motion-safe:animate-[panelIn_160ms_ease-out]"
      style={{ flex: "1 1 auto" }}
    >
      <header className="flex h-6 shrink-0 items-center gap-1.5 border-b border-[#E2E8F0] bg-[#F7F9FB] px-2">
        <HelpTip
          label={title}
          text={def?.blurb ?? ""}
          topicTitle={def?.helpTopic ? helpTopicTitle(def.helpTopic) : undefined}
          onOpenHelp={onHelp && def?.helpTopic ? () => onHelp(def.helpTopic) : undefined}
        >
          <span className="truncate text-[9.5px] font-bold tracking-[0.09em] text-[#64748B] uppercase">{title}</span>
        </HelpTip>
        {actions}
        <span className="ml-auto flex items-center gap-0.5">
          {onHelp && def?.helpTopic && (
            <HelpTip label={`Help: ${title}`} text="Open the manual at this panel.">
              <button
                type="button"
                aria-label={`Help for ${title}`}
                onClick={() => onHelp(def.helpTopic)}
                className={headerButton}
              >
                <CircleHelp size={12} aria-hidden />
              </button>
            </HelpTip>
          )}
          <HelpTip
            label={`Close ${title}`}
            text="It moves to the dock along the bottom. Click it there to bring it back."
            topicTitle={helpTopicTitle("screen")}
            onOpenHelp={onHelp && (() => onHelp("screen"))}
          >
            <button type="button" aria-label={`Close ${title}`} onClick={() => onClose(id)} className={headerButton}>
              <X size={12} aria-hidden />
            </button>
          </HelpTip>
        </span>
      </header>
      <div className="min-h-0 flex-1 overflow-auto" style={bodyStyle}>
        {children}
      </div>
    </section>
  );
}
