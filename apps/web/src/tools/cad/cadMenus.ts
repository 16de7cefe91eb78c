// The editor's menu bar: File, Edit, Draw, Annotate, Modify, View, Background and Project, as
// lists of the actions' ids; "|" puts a separator above the next item.
import { cadThemes } from "@kirv/cad";
import { menuItems, type Menu } from "../../workbench";
import { cadActions } from "./actions/cadActions";
import type { CadActionContext, CadActionState, CadEditorCommands } from "./actions/context";
import { toolAction, TRANSFORMS, transformAction } from "./actions/modifyActions";
import { panelAction, themeAction } from "./actions/viewActions";
import { cadPanels } from "./cadPanels";
import { cadTools, type ToolInfo } from "./core/tools";

const toolIds = (group: ToolInfo["group"]) => cadTools.filter((t) => t.group === group).map((t) => toolAction(t.id));

const MENUS: readonly { label: string; ids: readonly string[] }[] = [
  { label: "File", ids: ["newSheet", "save", "|", "importDxf", "exportDxf", "exportPdf", "|", "print", "|", "close"] },
  {
    label: "Edit",
    ids: ["undo", "redo", "|", "cut", "copy", "paste", "duplicate", "erase", "|", "selectAll", "selectNone"],
  },
  { label: "Draw", ids: toolIds("Draw") },
  { label: "Annotate", ids: toolIds("Annotate") },
  {
    label: "Modify",
    ids: [
      ...toolIds("Modify"),
      "|",
      ...TRANSFORMS.map(([, kind]) => transformAction(kind)),
      "|",
      "rectangularArray",
      "polarArray",
      "|",
      "askOffset",
      "askHatch",
      "askFillet",
      "|",
      "toActiveLayer",
    ],
  },
  {
    label: "View",
    ids: [
      "zoomFit",
      "zoomSelection",
      "zoomIn",
      "zoomOut",
      "|",
      "toggleGrid",
      "toggleObjectSnap",
      "toggleOrtho",
      "nextAngleStep",
      "|",
      "viewMode",
      "|",
      ...cadPanels.map((def) => panelAction(def.id)),
      "|",
      "resetLayout",
    ],
  },
  { label: "Background", ids: [...cadThemes.map((t) => themeAction(t.id)), "|", "customColour"] },
  { label: "Project", ids: ["openProject", "unfile"] },
];

export function cadMenus(s: CadActionState, a: CadEditorCommands): Menu[] {
  const ctx: CadActionContext = { s, a };
  return MENUS.map((menu) => ({ label: menu.label, items: menuItems(cadActions, menu.ids, ctx) }));
}
