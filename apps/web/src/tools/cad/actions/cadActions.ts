// Every command of the CAD editor, written once: the menu bar, the tool bar, the keys and the
// command line all read this table.
import { defineActions } from "../../../workbench";
import type { CadActionContext } from "./context";
import { editActions } from "./editActions";
import { fileActions } from "./fileActions";
import { modifyActions } from "./modifyActions";
import { viewActions } from "./viewActions";

export const cadActions = defineActions<CadActionContext>([
  ...fileActions,
  ...editActions,
  ...modifyActions,
  ...viewActions,
]);
