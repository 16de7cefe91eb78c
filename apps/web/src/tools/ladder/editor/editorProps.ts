// What the ladder editor is given: by the page, and once its program is loaded.
import type { ReactNode } from "react";
import type { LadderProgram } from "@kirv/ladder";
import type { LadderStorage } from "../ladderStorage";
import type { CrossLink } from "../Toolbar";

/** What the editor gives the content under it: the program as drawn, the newest program now, and a way in. */
export interface BottomDockProps {
  program: LadderProgram;
  latest: () => LadderProgram;
  load: (program: LadderProgram) => void;
}

export interface LadderEditorProps {
  projectId: string;
  storage: LadderStorage;
  onBack?: () => void;
  bottomDock?: (dock: BottomDockProps) => ReactNode;
  crossLinks: readonly CrossLink[];
  navigate?: (href: string) => void;
}

export interface LoadedProps extends LadderEditorProps {
  program: LadderProgram;
  name: string;
  missing: boolean;
  /** What the repair of the stored program changed, or why it was refused. */
  repairs?: string;
}
