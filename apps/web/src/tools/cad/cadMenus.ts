// The editor's menu bar: File, Edit, Draw, Annotate, Modify, View, Background and Project.
import { cadThemes, type HatchPattern, type SelectionTransform } from "@kirv/cad";
import { isClosed, type DockLayout, type Menu, type MenuItem } from "../../workbench";
import { cadPanels, cadDock } from "./cadPanels";
import { cadTools, type CadTool, type ToolInfo } from "./core/tools";

export interface CadMenuState {
  saving: boolean;
  canUndo: boolean;
  canRedo: boolean;
  hasSelection: boolean;
  hasClipboard: boolean;
  gridSnap: boolean;
  objectSnap: boolean;
  ortho: boolean;
  angleStep: number;
  offsetDistance: number;
  hatchPattern: HatchPattern;
  hatchSpacing: number;
  filletRadius: number;
  themeId: string;
  layout: DockLayout;
  hasProject: boolean;
  viewModeLabel: string;
}

export interface CadMenuActions {
  newSheet: () => void;
  save: () => void;
  importDxf: () => void;
  exportDxf: () => void;
  exportPdf: () => void;
  print: () => void;
  close: () => void;
  undo: () => void;
  redo: () => void;
  cut: () => void;
  copy: () => void;
  paste: () => void;
  duplicate: () => void;
  erase: () => void;
  selectAll: () => void;
  selectNone: () => void;
  tool: (id: CadTool) => void;
  transform: (kind: SelectionTransform) => void;
  rectangularArray: () => void;
  polarArray: () => void;
  askOffset: () => void;
  askHatch: () => void;
  askFillet: () => void;
  toActiveLayer: () => void;
  zoomFit: () => void;
  zoomSelection: () => void;
  zoomIn: () => void;
  zoomOut: () => void;
  toggleGrid: () => void;
  toggleObjectSnap: () => void;
  toggleOrtho: () => void;
  nextAngleStep: () => void;
  cycleViewMode: () => void;
  togglePanel: (id: string, open: boolean) => void;
  resetLayout: () => void;
  theme: (id: string) => void;
  askCustomColour: () => void;
  openProject: () => void;
  unfile: () => void;
}

const toolItems = (group: ToolInfo["group"], choose: (id: CadTool) => void): MenuItem[] =>
  cadTools
    .filter((t) => t.group === group)
    .map((t) => ({ label: t.label, shortcut: t.key, onSelect: () => choose(t.id) }));

const onOff = (label: string, on: boolean) => `${label} ${on ? "off" : "on"}`;

export function cadMenus(s: CadMenuState, a: CadMenuActions): Menu[] {
  const sel = !s.hasSelection;
  return [
    {
      label: "File",
      items: [
        { label: "New sheet", onSelect: a.newSheet },
        { label: "Save", shortcut: "Cmd S", disabled: s.saving, onSelect: a.save },
        { label: "Import DXF…", separator: true, onSelect: a.importDxf },
        { label: "Export DXF", onSelect: a.exportDxf },
        { label: "Export PDF", onSelect: a.exportPdf },
        { label: "Print", shortcut: "Cmd P", separator: true, onSelect: a.print },
        { label: "Close", separator: true, onSelect: a.close },
      ],
    },
    {
      label: "Edit",
      items: [
        { label: "Undo", shortcut: "Cmd Z", disabled: !s.canUndo, onSelect: a.undo },
        { label: "Redo", shortcut: "Shift Cmd Z", disabled: !s.canRedo, onSelect: a.redo },
        { label: "Cut", shortcut: "Cmd X", separator: true, disabled: sel, onSelect: a.cut },
        { label: "Copy", shortcut: "Cmd C", disabled: sel, onSelect: a.copy },
        { label: "Paste", shortcut: "Cmd V", disabled: !s.hasClipboard, onSelect: a.paste },
        { label: "Duplicate", shortcut: "Cmd D", disabled: sel, onSelect: a.duplicate },
        { label: "Delete", shortcut: "Del", disabled: sel, onSelect: a.erase },
        { label: "Select all", shortcut: "Cmd A", separator: true, onSelect: a.selectAll },
        { label: "Select none", shortcut: "Esc", onSelect: a.selectNone },
      ],
    },
    { label: "Draw", items: toolItems("Draw", a.tool) },
    { label: "Annotate", items: toolItems("Annotate", a.tool) },
    {
      label: "Modify",
      items: [
        ...toolItems("Modify", a.tool),
        ...(
          [
            ["Rotate 90 clockwise", "rotate-cw"],
            ["Rotate 90 anticlockwise", "rotate-ccw"],
            ["Mirror horizontally", "mirror-h"],
            ["Mirror vertically", "mirror-v"],
            ["Scale by 2", "scale-2"],
            ["Scale by a half", "scale-half"],
          ] as const
        ).map(([label, kind], i) => ({
          label,
          separator: i === 0,
          disabled: sel,
          onSelect: () => a.transform(kind),
        })),
        { label: "Rectangular array…", separator: true, disabled: sel, onSelect: a.rectangularArray },
        { label: "Polar array…", disabled: sel, onSelect: a.polarArray },
        { label: `Offset distance: ${s.offsetDistance} mm…`, separator: true, onSelect: a.askOffset },
        { label: `Hatch: ${s.hatchPattern} at ${s.hatchSpacing} mm…`, onSelect: a.askHatch },
        { label: `Fillet radius: ${s.filletRadius} mm…`, onSelect: a.askFillet },
        { label: "Move to active layer", separator: true, disabled: sel, onSelect: a.toActiveLayer },
      ],
    },
    {
      label: "View",
      items: [
        { label: "Zoom to fit", shortcut: "Cmd 0", onSelect: a.zoomFit },
        { label: "Zoom to selection", disabled: sel, onSelect: a.zoomSelection },
        { label: "Zoom in", onSelect: a.zoomIn },
        { label: "Zoom out", onSelect: a.zoomOut },
        { label: onOff("Grid snap", s.gridSnap), separator: true, onSelect: a.toggleGrid },
        { label: onOff("Object snap", s.objectSnap), onSelect: a.toggleObjectSnap },
        { label: onOff("Ortho", s.ortho), onSelect: a.toggleOrtho },
        { label: `Angle step: ${s.angleStep} deg`, onSelect: a.nextAngleStep },
        { label: s.viewModeLabel, shortcut: "Esc", separator: true, onSelect: a.cycleViewMode },
        ...cadPanels.map((def, i) => {
          const open = !isClosed(s.layout, def.id);
          return {
            label: `${open ? "Hide" : "Show"} ${def.title.toLowerCase()}`,
            separator: i === 0,
            onSelect: () => a.togglePanel(def.id, !open),
          };
        }),
        { label: "Reset layout", separator: true, disabled: !cadDock.isMoved(s.layout), onSelect: a.resetLayout },
      ],
    },
    {
      label: "Background",
      items: [
        ...cadThemes.map((t) => ({
          label: t.id === s.themeId ? `${t.name}  ·  in use` : t.name,
          onSelect: () => a.theme(t.id),
        })),
        { label: "Custom colour…", separator: true, onSelect: a.askCustomColour },
      ],
    },
    {
      label: "Project",
      items: [
        { label: "Open the project", disabled: !s.hasProject, onSelect: a.openProject },
        { label: "Unfile this sheet", disabled: !s.hasProject, onSelect: a.unfile },
      ],
    },
  ];
}
