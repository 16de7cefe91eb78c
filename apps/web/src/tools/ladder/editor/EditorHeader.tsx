// The editor's head: the menu bar with the project's name, the toolbar, and the lines
// under it (a save that failed, a repaired program, the run's errors).
import { AlertTriangle, X } from "lucide-react";
import { defaultScanMs } from "@kirv/ladder";
import { MenuBar, ViewModeButton, type ViewModeState } from "../../../workbench";
import { type LadderActionContext, actionButton } from "../actions/ladderActions";
import { ladderMenus } from "../ladderMenus";
import { Toolbar } from "../Toolbar";
import { Live } from "../useSimulation";
import { Wordmark } from "../Wordmark";
import type { LoadedProps } from "./editorProps";
import type { EditorSaving } from "./useEditorSaving";
import type { EditorSession } from "./useEditorSession";
import type { useOpeningNotes } from "./useOpeningNotes";

interface EditorHeaderProps {
  props: LoadedProps;
  session: EditorSession;
  saving: EditorSaving;
  ctx: LadderActionContext;
  view: ViewModeState;
  notes: ReturnType<typeof useOpeningNotes>;
  tourFlagged: boolean;
}

export function EditorHeader({ props, session, saving, ctx, view, notes, tourFlagged }: EditorHeaderProps) {
  const { store, doc, program, sim, ops } = session;
  const { crossLinks, storage } = props;
  return (
    <div className="m-2 mb-0 rounded-md border border-[#C9D2DC]">
      <MenuBar
        menus={ladderMenus(ctx, crossLinks, saving.followLink)}
        title={
          <span className="flex items-center gap-2">
            <Wordmark size={11} />
            <span className="text-[#C9D2DC]">/</span>
            <input
              aria-label="Project name"
              title="The project name. Click to rename."
              value={doc.name}
              size={Math.min(30, Math.max(6, doc.name.length))}
              onChange={(event) => store.dispatch({ type: "rename", name: event.target.value })}
              className="rounded bg-transparent px-1 text-[12px] font-medium text-ink-900 hover:bg-white"
            />
            <ViewModeButton view={view} />
          </span>
        }
      />
      <Toolbar
        save={{ ...saving.save, retentionNote: storage.retentionNote }}
        crossLinks={crossLinks}
        onCrossLink={saving.followLink}
        button={(id) => actionButton(id, ctx)}
        controllerLoaded={ctx.controllerLoaded}
        running={sim.state.running}
        scanCount={<Live store={sim.live}>{(live) => live.scanCount}</Live>}
        scanMs={program.scanMs ?? defaultScanMs}
        onScanMs={(ms) => ops.change((p) => ({ ...p, scanMs: ms }))}
        tourFlagged={tourFlagged}
        onHelp={ctx.commands.help}
      />
      {notes.errorLine && (
        <p role="alert" className="flex items-center gap-1.5 px-3 py-1 text-xs text-[#B3382C]">
          <AlertTriangle size={12} aria-hidden /> {notes.errorLine}
        </p>
      )}
      {notes.repairLine && (
        <p role="status" className="flex items-center gap-1.5 px-3 py-1 text-xs text-[#B45309]">
          <AlertTriangle size={12} aria-hidden /> <span className="flex-1">{notes.repairLine}</span>
          <button type="button" aria-label="Close the repair note" onClick={notes.closeRepair}>
            <X size={12} />
          </button>
        </p>
      )}
      <Live store={sim.live}>
        {(live) =>
          live.runtimeErrors.map((text) => (
            <p key={text} className="px-3 py-0.5 text-xs text-[#B3382C]">
              {text}
            </p>
          ))
        }
      </Live>
    </div>
  );
}
