// The editor's tools: labels, keys and hints of the tool bar, and their point counts.
import { toolPointCounts, type CountedTool } from "@kirv/cad";

export type CadTool =
  | "select"
  | "line"
  | "polyline"
  | "rect"
  | "circle"
  | "arc"
  | "ellipse"
  | "point"
  | "hatch"
  | "trim"
  | "extend"
  | "offset"
  | "fillet"
  | "text"
  | "dimension"
  | "leader"
  | "measure";

export interface ToolInfo {
  id: CadTool;
  label: string;
  key: string;
  hint?: string;
  group: "Select" | "Draw" | "Modify" | "Annotate";
}

export const cadTools: readonly ToolInfo[] = [
  { id: "select", label: "Select", key: "S", hint: "drag to move, Alt to copy", group: "Select" },
  { id: "line", label: "Line", key: "L", group: "Draw" },
  { id: "polyline", label: "Polyline", key: "PL", hint: "Enter finishes, right click closes", group: "Draw" },
  { id: "rect", label: "Rectangle", key: "REC", group: "Draw" },
  { id: "circle", label: "Circle", key: "C", hint: "centre, then the radius", group: "Draw" },
  { id: "arc", label: "Arc", key: "A", hint: "centre, then start, then end", group: "Draw" },
  { id: "ellipse", label: "Ellipse", key: "EL", hint: "centre, then a corner", group: "Draw" },
  { id: "point", label: "Point", key: "PO", group: "Draw" },
  { id: "hatch", label: "Hatch", key: "H", hint: "trace the region, Enter closes it", group: "Draw" },
  { id: "trim", label: "Trim", key: "TR", hint: "click the piece to remove", group: "Modify" },
  { id: "extend", label: "Extend", key: "EX", hint: "click the end to stretch", group: "Modify" },
  { id: "offset", label: "Offset", key: "O", hint: "pick a line, then the side", group: "Modify" },
  { id: "fillet", label: "Fillet", key: "F", hint: "two lines", group: "Modify" },
  { id: "text", label: "Text", key: "T", group: "Annotate" },
  { id: "dimension", label: "Dimension", key: "D", hint: "two points, then the offset", group: "Annotate" },
  { id: "leader", label: "Leader", key: "LE", hint: "arrow, then the note", group: "Annotate" },
  { id: "measure", label: "Measure", key: "DI", hint: "two points, nothing is drawn", group: "Annotate" },
];

export const toolInfo = (id: CadTool): ToolInfo => cadTools.find((t) => t.id === id) as ToolInfo;

export const toolTooltip = (t: ToolInfo): string => `${t.label} (${t.key})${t.hint ? `, ${t.hint}` : ""}`;

export function countOf(tool: CadTool): number | undefined {
  return tool in toolPointCounts ? toolPointCounts[tool as CountedTool] : undefined;
}

export const isTool = (id: string): id is CadTool => cadTools.some((t) => t.id === id);
