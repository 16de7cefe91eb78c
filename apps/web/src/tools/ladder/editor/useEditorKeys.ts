// The editor's keys: the Menu key opens a context menu, Escape steps back, and every
// other key asks the table of actions. Keys in a form control go to the control.
import { actionEnabled } from "../../../workbench";
import { isFormControl } from "../../../ui/keyLayerStack";
import { useKeyLayer } from "../../../ui/useKeyLayer";
import { type LadderActionContext, ladderActions } from "../actions/ladderActions";
import { openMenuFromKey } from "../ContextMenu";
import { isCanvasEscape, keyAction } from "../core/keyMap";

export function useEditorKeys(ctx: LadderActionContext, escape: () => void) {
  useKeyLayer((event) => {
    if (openMenuFromKey(event)) return true;
    const inForm = isFormControl(event.target);
    const popoverOpen = ctx.editing.editing !== null || ctx.editing.picker !== null;
    if (isCanvasEscape(event, inForm, popoverOpen)) {
      escape();
      // The view mode steps back on the same key.
      return false;
    }
    const action = keyAction(ladderActions, event, inForm, popoverOpen);
    if (!action || !actionEnabled(action, ctx)) return false;
    action.perform(ctx);
    return true;
  });
}
