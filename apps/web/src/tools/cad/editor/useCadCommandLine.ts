// The command line's handlers: a typed command runs its action, a typed coordinate places a
// point, and an empty Enter finishes the shape under way or repeats the last command.
import { lookupCommand, pushFront, RECENT_LIMIT, type CadCommand, type CadCoordinate } from "@kirv/cad";
import { perform } from "../../../workbench";
import { cadActions } from "../actions/cadActions";
import { commandAction } from "../actions/commandActions";
import type { CadActionContext } from "../actions/context";
import { finishShape, placeTyped } from "../core/placing";

export function useCadCommandLine(context: () => CadActionContext) {
  const runCommand = (command: CadCommand) => {
    context().a.update((s) => ({ ...s, recent: pushFront(s.recent, command.name, RECENT_LIMIT) }));
    const id = commandAction(command.id);
    if (id) perform(cadActions, id, context());
  };

  const onCoordinate = (coordinate: CadCoordinate): boolean => {
    const { a } = context();
    const next = placeTyped(a.current(), coordinate);
    if (!next) return false;
    a.update(() => next);
    return true;
  };

  const onEmptyEnter = () => {
    const { a } = context();
    const s = a.current();
    if ((s.tool === "polyline" || s.tool === "hatch") && s.points.length > 0) return a.update((x) => finishShape(x));
    const last = s.recent[0] ? lookupCommand(s.recent[0]) : undefined;
    if (last) runCommand(last);
  };

  return { runCommand, onCoordinate, onEmptyEnter };
}
