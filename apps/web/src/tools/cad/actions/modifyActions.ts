// The tools, and the operations on the selection with the questions they ask first.
import { rectangularArray, type SelectionTransform } from "@kirv/cad";
import type { Action } from "../../../workbench";
import { applyOp, chooseTool, drawingOf, polarArraySelected, transformSelected } from "../core/editorState";
import { selectionToLayer } from "../core/panelEdits";
import { cadTools, type CadTool } from "../core/tools";
import { askFillet, askHatch, askOffset, askPolarArray, askRectangularArray, windowAsker, type Asker } from "./asks";
import type { CadActionContext } from "./context";

type CadAction = Action<CadActionContext>;

const hasSelection = (c: CadActionContext) => c.s.hasSelection;

export const toolAction = (tool: CadTool) => `tool.${tool}`;
export const transformAction = (kind: SelectionTransform) => `transform.${kind}`;

// A tool's letters are typed on the command line, so they are shown but not taken as keys.
const tools: CadAction[] = cadTools.map((t) => ({
  id: toolAction(t.id),
  label: t.label,
  shortcut: t.key,
  perform: (c) => c.a.update((s) => chooseTool(s, t.id)),
}));

export const TRANSFORMS: readonly (readonly [string, SelectionTransform])[] = [
  ["Rotate 90 clockwise", "rotate-cw"],
  ["Rotate 90 anticlockwise", "rotate-ccw"],
  ["Mirror horizontally", "mirror-h"],
  ["Mirror vertically", "mirror-v"],
  ["Scale by 2", "scale-2"],
  ["Scale by a half", "scale-half"],
];

const transforms: CadAction[] = TRANSFORMS.map(([label, kind]) => ({
  id: transformAction(kind),
  label,
  enabled: hasSelection,
  perform: (c) => c.a.update((s) => transformSelected(s, kind)),
}));

// A setting asked for, with its value now offered as the answer.
const askSetting =
  (key: "offsetDistance" | "filletRadius", ask: (asker: Asker, now: number) => number | undefined) =>
  (c: CadActionContext) => {
    const value = ask(windowAsker, c.a.current()[key]);
    if (value !== undefined) c.a.update((s) => ({ ...s, [key]: value }));
  };

export const modifyActions: readonly CadAction[] = [
  ...tools,
  ...transforms,
  {
    id: "rectangularArray",
    label: "Rectangular array…",
    enabled: hasSelection,
    perform: (c) => {
      const array = askRectangularArray(windowAsker);
      if (array) c.a.update((s) => applyOp(s, rectangularArray(drawingOf(s), s.selection, array)));
    },
  },
  {
    id: "polarArray",
    label: "Polar array…",
    enabled: hasSelection,
    perform: (c) => {
      const answers = askPolarArray(windowAsker);
      if (!answers) return;
      const { count, total } = answers;
      void Promise.resolve(answers.rotateCopies).then((yes) =>
        c.a.update((s) => polarArraySelected(s, { count, total, rotateCopies: !!yes })),
      );
    },
  },
  {
    id: "askOffset",
    label: (c) => `Offset distance: ${c.s.offsetDistance} mm…`,
    perform: askSetting("offsetDistance", askOffset),
  },
  {
    id: "askHatch",
    label: (c) => `Hatch: ${c.s.hatchPattern} at ${c.s.hatchSpacing} mm…`,
    perform: (c) => {
      const now = c.a.current();
      const hatch = askHatch(windowAsker, { pattern: now.hatchPattern, spacing: now.hatchSpacing });
      if (hatch) c.a.update((s) => ({ ...s, hatchPattern: hatch.pattern, hatchSpacing: hatch.spacing }));
    },
  },
  {
    id: "askFillet",
    label: (c) => `Fillet radius: ${c.s.filletRadius} mm…`,
    perform: askSetting("filletRadius", askFillet),
  },
  {
    id: "toActiveLayer",
    label: "Move to active layer",
    enabled: hasSelection,
    perform: (c) => c.a.update((s) => selectionToLayer(s, s.activeLayer)),
  },
];
