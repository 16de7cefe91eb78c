// The editor's head: the menu bar with the project's name and the unsaved mark, the sheet bar,
// the hidden DXF file input and the tool bar.
import type { RefObject } from "react";
import { perform, type ViewModeState } from "../../../workbench";
import { cadActions } from "../actions/cadActions";
import type { CadActionContext } from "../actions/context";
import { CadMenuBar } from "../CadMenuBar";
import { CadSheetBar, type CadSheetBarProps } from "../CadSheetBar";
import { CadToolbar } from "../CadToolbar";
import { drawingOf, type CadEditorState } from "../core/editorState";
import { touch } from "../core/history";

export interface CadHeaderProps {
  ctx: CadActionContext;
  state: CadEditorState;
  unsaved: boolean;
  projectName?: string;
  projectId: string | null;
  projects: CadSheetBarProps["projects"];
  onProject: (projectId: string | null) => void;
  view: ViewModeState;
  fileInput: RefObject<HTMLInputElement | null>;
  onFile: (file: File) => void;
}

export function CadHeader({ ctx, state, unsaved, fileInput, onFile, ...p }: CadHeaderProps) {
  const { update } = ctx.a;
  const run = (id: string) => () => void perform(cadActions, id, ctx);
  return (
    <div className="m-2 mb-0 rounded-md border border-[#C9D2DC]" data-testid="cad-editor">
      <CadMenuBar
        ctx={ctx}
        title={
          <span className="flex items-center gap-2 text-[12px] font-medium text-ink-700">
            {p.projectName ?? "No project"}
            {unsaved && <span title="Unsaved changes" className="inline-block h-2 w-2 rounded-full bg-[#B4531A]" />}
          </span>
        }
      />
      <CadSheetBar
        name={state.name}
        onName={(name) => update((s) => ({ ...s, name, history: touch(s.history) }))}
        projectId={p.projectId}
        projects={p.projects}
        onProject={p.onProject}
        layers={drawingOf(state).layers}
        activeLayer={state.activeLayer}
        onActiveLayer={(layer) => update((s) => ({ ...s, activeLayer: layer }))}
        note={state.note?.text ?? ""}
        view={p.view}
        onImport={run("importDxf")}
        onExportDxf={run("exportDxf")}
        onExportPdf={run("exportPdf")}
        saving={state.history.saving}
        onSave={run("save")}
      />
      <input
        ref={fileInput}
        type="file"
        accept=".dxf,application/dxf,text/plain"
        aria-label="Import DXF file"
        className="hidden"
        onChange={(e) => {
          const file = e.target.files?.[0];
          e.target.value = "";
          if (file) onFile(file);
        }}
      />
      <CadToolbar ctx={ctx} />
    </div>
  );
}
