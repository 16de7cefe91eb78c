// The sheet's file and project actions: new, save, exchange, print, close, and the sheet's project.
import type { Action } from "../../../workbench";
import type { CadActionContext } from "./context";

type CadAction = Action<CadActionContext>;

export const fileActions: readonly CadAction[] = [
  { id: "newSheet", label: "New sheet", perform: (c) => c.a.newSheet() },
  {
    id: "save",
    label: "Save",
    keys: ["Ctrl+S"],
    shortcut: "Cmd S",
    enabled: (c) => !c.s.saving,
    perform: (c) => c.a.save(),
  },
  { id: "importDxf", label: "Import DXF…", perform: (c) => c.a.importDxf() },
  { id: "exportDxf", label: "Export DXF", perform: (c) => c.a.exportDxf() },
  { id: "exportPdf", label: "Export PDF", perform: (c) => c.a.exportPdf() },
  // The browser's own print key stays the browser's.
  { id: "print", label: "Print", shortcut: "Cmd P", perform: (c) => c.a.print() },
  { id: "close", label: "Close", perform: (c) => c.a.close() },
  { id: "openProject", label: "Open the project", enabled: (c) => c.s.hasProject, perform: (c) => c.a.openProject() },
  { id: "unfile", label: "Unfile this sheet", enabled: (c) => c.s.hasProject, perform: (c) => c.a.unfile() },
];
