// The canvas in the middle: the routine tabs, the editing strip with the zoom, the
// instruction editor and the output picker over it, and the active routine's rungs.
import {
  type LadderRoutine,
  addCoil,
  closeTab,
  declareTag,
  popOutRoutine,
  routineTabs,
  updateInstruction,
} from "@kirv/ladder";
import type { CanvasActions } from "../canvasTypes";
import { CanvasFrame, EditingStrip } from "../CanvasFrame";
import { InstructionEditor } from "../InstructionEditor";
import { OutputPicker } from "../OutputPicker";
import { RoutineTabs } from "../RoutineTabs";
import { RungCanvas } from "../RungCanvas";
import { ZoomControls } from "../ZoomControls";
import type { EditorSession } from "./useEditorSession";
import type { EditorZoom } from "./useEditorZoom";

interface EditorCanvasProps {
  session: EditorSession;
  zoom: EditorZoom;
  routines: readonly LadderRoutine[];
  active: LadderRoutine;
  actions: CanvasActions;
  onOpenTab: (routineId: string) => void;
}

export function EditorCanvas({ session, zoom, routines, active, actions, onOpenTab }: EditorCanvasProps) {
  const { store, program, editing, sim, ops, setEditing } = session;
  const running = sim.state.running;
  const setEditingState = (next: typeof editing) => store.dispatch({ type: "editing", editing: next });
  return (
    <CanvasFrame
      running={running}
      tabs={
        routines.length > 1 && (
          <RoutineTabs
            tabs={routineTabs(program, editing)}
            firstId={routines[0]!.id}
            activeId={active.id}
            onOpen={onOpenTab}
            onClose={(id) => setEditingState(closeTab(program, store.getSnapshot().editing, id))}
            onPopOut={(id) => setEditingState(popOutRoutine(store.latest(), store.getSnapshot().editing, id))}
          />
        )
      }
      strip={
        <EditingStrip
          routineName={active.name}
          routineCount={routines.length}
          running={running}
          zoom={<ZoomControls zoom={zoom.zoom} onStep={zoom.stepZoom} min={zoom.min} max={zoom.max} />}
        />
      }
      bodyRef={zoom.wheelRef}
      zoom={zoom.zoom}
      overlay={
        <>
          {editing.editing && (
            <InstructionEditor
              edited={editing.editing}
              tags={program.tags}
              routineNames={routines.map((r) => r.name)}
              onChange={(edited) => ops.apply(updateInstruction(store.latest(), store.getSnapshot().editing, edited))}
              onDeclare={(text, tag) => ops.change((p) => declareTag(p, text, tag))}
              onBranchAround={() => {
                setEditing({ selection: [editing.editing!.id], editing: null });
                ops.place({ kind: "branch" });
              }}
              onClose={() => setEditing({ editing: null })}
            />
          )}
          {editing.picker && (
            <OutputPicker
              rungId={editing.picker}
              onPick={(type) => {
                const rungId = editing.picker!;
                setEditing({ picker: null });
                ops.apply(addCoil(store.latest(), store.getSnapshot().editing, rungId, type));
              }}
              onClose={() => setEditing({ picker: null })}
            />
          )}
        </>
      }
    >
      <RungCanvas routine={active} editing={editing} running={running} power={sim.live} actions={actions} />
    </CanvasFrame>
  );
}
