// What each docked panel holds: the sheets of the set, the selection's properties, the library
// with the layers, and the command line.
import type { RefObject } from "react";
import { commandLinePrompt, type TitleFields } from "@kirv/cad";
import type { CadUpdate } from "../actions/context";
import { CadCommandLine } from "../CadCommandLine";
import { CadPropertiesPanel } from "../CadPropertiesPanel";
import type { CadStore } from "../cadStore";
import { drawingOf, type CadEditorState } from "../core/editorState";
import { frameInserted, symbolInserted, templateInserted, type CanvasSize } from "../core/libraryInserts";
import { editSelected, selectionToLayer, toggleLayer } from "../core/panelEdits";
import { countOf, toolInfo } from "../core/tools";
import type { useCadCommandLine } from "../editor/useCadCommandLine";
import { LibraryPanel } from "../LibraryPanel";
import { SheetsPanel, type SheetEntry } from "../SheetsPanel";

export interface CadPanelBodyProps {
  panelId: string;
  id: string;
  state: CadEditorState;
  update: CadUpdate;
  size: () => CanvasSize;
  titleFields: TitleFields;
  sheets: SheetEntry[];
  projectName?: string;
  store: CadStore;
  onChanged: () => void;
  onOpenSheet: (id: string) => void;
  onNewSheet: () => Promise<void>;
  onDeleteSheet: (sheet: SheetEntry) => Promise<void>;
  commandInput: RefObject<HTMLInputElement | null>;
  commandLine: ReturnType<typeof useCadCommandLine>;
}

const promptOf = (state: CadEditorState) => {
  const count = countOf(state.tool);
  return commandLinePrompt({
    tool: state.tool,
    toolLabel: toolInfo(state.tool).label,
    selected: state.selection.length,
    placed: state.points.length,
    ...(count !== undefined ? { count } : {}),
    filletFirst: !!state.filletFirst,
  });
};

export function CadPanelBody({ commandInput, commandLine, ...p }: CadPanelBodyProps) {
  const { state, update } = p;
  const drawing = drawingOf(state);
  switch (p.panelId) {
    case "sheets":
      return (
        <SheetsPanel
          sheets={p.sheets}
          openId={p.id}
          {...(p.projectName ? { projectName: p.projectName } : {})}
          onOpen={p.onOpenSheet}
          onNew={p.onNewSheet}
          onRename={async (sheetId, name) => {
            await p.store.rename(sheetId, name);
            if (sheetId === p.id) update((s) => ({ ...s, name }));
            p.onChanged();
          }}
          onDelete={p.onDeleteSheet}
        />
      );
    case "properties":
      return (
        <CadPropertiesPanel
          drawing={drawing}
          selection={state.selection}
          onEdit={(input) => update((s) => editSelected(s, input))}
          onLayer={(layer) => update((s) => selectionToLayer(s, layer))}
        />
      );
    case "library":
      return (
        <LibraryPanel
          layers={drawing.layers}
          activeLayer={state.activeLayer}
          onActiveLayer={(layer) => update((s) => ({ ...s, activeLayer: layer }))}
          onToggleLayer={(name, flag) => update((s) => toggleLayer(s, name, flag))}
          onTemplate={(templateId) => update((s) => templateInserted(s, templateId, p.titleFields, p.size()))}
          onSymbol={(symbolId) => update((s) => symbolInserted(s, symbolId, p.size()))}
          onFrame={(sizeId) => update((s) => frameInserted(s, sizeId, p.titleFields))}
        />
      );
    case "command":
      return (
        <CadCommandLine
          ref={commandInput}
          prompt={promptOf(state)}
          onCommand={commandLine.runCommand}
          onCoordinate={commandLine.onCoordinate}
          onEmptyEnter={commandLine.onEmptyEnter}
          recent={state.recent}
        />
      );
    default:
      return null;
  }
}
