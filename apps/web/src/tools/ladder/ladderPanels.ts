// The editor's five panels around the rung canvas, remembered under one storage key.
import { createDock, type PanelDef } from "../../workbench";

/** A panel of the editor with the manual's topic for it. */
export type EditorPanelDef = PanelDef & { helpTopic: string };

export const ladderPanels: readonly EditorPanelDef[] = [
  {
    id: "tree",
    helpTopic: "project-tree",
    title: "Project",
    side: "left",
    size: 200,
    min: 150,
    max: 380,
    blurb: "Routines, the tag table and the simulator, as a tree.",
  },
  {
    id: "instructions",
    helpTopic: "instructions",
    title: "Instructions",
    side: "bottom",
    size: 108,
    min: 78,
    max: 260,
    blurb: "Contacts, coils, timers, compare and maths, drag one onto a rung.",
  },
  {
    id: "io",
    helpTopic: "addressing",
    title: "I/O and tags",
    side: "right",
    size: 272,
    min: 210,
    max: 460,
    blurb: "Switches for the inputs, lamps for the outputs, and their terminal addresses.",
  },
  {
    id: "messages",
    helpTopic: "messages",
    title: "Messages",
    side: "bottom",
    size: 150,
    min: 90,
    max: 340,
    blurb: "Compile results, warnings, errors and what the simulator reported.",
  },
  {
    id: "sim",
    helpTopic: "simulator",
    title: "Simulator",
    side: "right",
    size: 300,
    min: 240,
    max: 520,
    blurb: "The controller, its I/O, and how the field devices are wired to it.",
    defaultOpen: false,
  },
];

export const ladderDock = createDock(ladderPanels, "kirv-layout-v1");

export const editorPanel = (id: string): EditorPanelDef | undefined => ladderPanels.find((def) => def.id === id);
