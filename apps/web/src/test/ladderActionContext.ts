// For tests: the ladder table's context with commands that record their calls.
import { type EditingState, initialEditing } from "@kirv/ladder";
import type { DockLayout } from "../workbench";
import type { LadderActionContext, LadderCommands } from "../tools/ladder/actions/ladderActions";

export type Call = [string, ...unknown[]];

export function ladderActionContext(
  over: {
    editing?: Partial<EditingState>;
    history?: { undo: number; redo: number };
    controllerLoaded?: boolean;
    simulatorFloating?: boolean;
    close?: boolean;
  } & Pick<Partial<LadderActionContext>, "target" | "instruction">,
) {
  const calls: Call[] = [];
  const record =
    (name: string) =>
    (...args: unknown[]) =>
      void calls.push([name, ...args]);
  const commands = new Proxy({} as LadderCommands, {
    get: (_target, name: string) => (name === "close" && over.close === false ? undefined : record(name)),
  });
  const layout: DockLayout = {
    tree: { open: true, size: 200 },
    instructions: { open: true, size: 108 },
    io: { open: false, size: 272 },
    messages: { open: true, size: 150 },
  };
  const ctx: LadderActionContext = {
    target: over.target ?? null,
    instruction: over.instruction,
    editing: { ...initialEditing, ...over.editing },
    history: over.history ?? { undo: 0, redo: 0 },
    controllerLoaded: over.controllerLoaded ?? false,
    layout,
    simulatorFloating: over.simulatorFloating ?? false,
    commands,
  };
  return { ctx, calls };
}
