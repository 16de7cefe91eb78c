// The bar above the canvas: the sheet's name, its project, the active layer, the status note,
// the view mode, DXF and PDF exchange and Save. In a narrow window the buttons wrap onto a second row.
import type { CadLayer } from "@kirv/cad";
import { ViewModeButton, type ViewModeState } from "../../workbench";

export interface CadSheetBarProps {
  name: string;
  onName: (name: string) => void;
  projectId: string | null;
  projects: readonly { id: string; name: string }[];
  onProject: (projectId: string | null) => void;
  layers: readonly CadLayer[];
  activeLayer: string;
  onActiveLayer: (layer: string) => void;
  note: string;
  view: ViewModeState;
  onImport: () => void;
  onExportDxf: () => void;
  onExportPdf: () => void;
  saving: boolean;
  onSave: () => void;
}

const action = "shrink-0 rounded px-2 py-0.5 hover:bg-ink-100";

export function CadSheetBar(p: CadSheetBarProps) {
  return (
    <div className="flex flex-wrap items-center gap-x-2 gap-y-1 border-b border-ink-100 px-2 py-1">
      <input
        aria-label="Sheet name"
        value={p.name}
        className="w-48 min-w-32 rounded border border-ink-200 px-2 py-0.5"
        onChange={(e) => p.onName(e.target.value)}
      />
      <select
        aria-label="Project"
        title="The project this sheet belongs to"
        value={p.projectId ?? ""}
        className="max-w-40 rounded border border-ink-200 px-1 py-0.5"
        onChange={(e) => p.onProject(e.target.value === "" ? null : e.target.value)}
      >
        <option value="">No project</option>
        {p.projects.map((project) => (
          <option key={project.id} value={project.id}>
            {project.name}
          </option>
        ))}
      </select>
      <select
        aria-label="Active layer"
        title="New geometry is drawn on this layer"
        value={p.activeLayer}
        className="max-w-32 rounded border border-ink-200 px-1 py-0.5"
        onChange={(e) => p.onActiveLayer(e.target.value)}
      >
        {p.layers.map((l) => (
          <option key={l.name} value={l.name}>
            {l.name}
          </option>
        ))}
      </select>
      {/* A long note (a refusal and its reason) takes a row of its own and wraps, shown whole. */}
      <span
        role="status"
        aria-label="Note"
        title={p.note}
        className="min-w-0 flex-[1_1_16rem] break-words text-ink-700"
      >
        {p.note}
      </span>
      <ViewModeButton view={p.view} className="shrink-0" />
      <button
        type="button"
        aria-label="Import DXF"
        title="Import DXF, from another CAD package"
        className={action}
        onClick={p.onImport}
      >
        DXF
      </button>
      <button
        type="button"
        aria-label="Export DXF"
        title="Export DXF, for another CAD package"
        className={action}
        onClick={p.onExportDxf}
      >
        DXF
      </button>
      <button
        type="button"
        title="Export PDF, for a print or a handover pack"
        className={action}
        onClick={p.onExportPdf}
      >
        PDF
      </button>
      <button
        type="button"
        disabled={p.saving}
        onClick={p.onSave}
        className="shrink-0 rounded border border-ink-200 px-2 py-0.5"
      >
        {p.saving ? "Saving" : "Save"}
      </button>
    </div>
  );
}
