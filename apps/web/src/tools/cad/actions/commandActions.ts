// The action each typed command runs; a tool's command chooses that tool.
import { isTool } from "../core/tools";
import { toolAction, transformAction } from "./modifyActions";

const COMMAND_ACTIONS: Readonly<Record<string, string>> = {
  copy: "duplicate",
  move: "move",
  erase: "erase",
  array: "rectangularArray",
  polararray: "polarArray",
  rotate: transformAction("rotate-cw"),
  mirror: transformAction("mirror-h"),
  scale: transformAction("scale-2"),
  zoomfit: "zoomFit",
  zoomselection: "zoomSelection",
  ortho: "toggleOrtho",
  grid: "toggleGrid",
  osnap: "toggleObjectSnap",
  undo: "undo",
  redo: "redo",
  save: "save",
};

export const commandAction = (command: string): string | undefined =>
  isTool(command) ? toolAction(command) : COMMAND_ACTIONS[command];
