// What each panel around the canvas holds: the project tree (with the tag table under
// it), the instructions, the I/O, Messages and the simulator; and the simulator's
// pop-out button in its title bar.
import { useCallback, useMemo } from "react";
import { type LadderRoutine, paletteHint } from "@kirv/ladder";
import { InstructionPalette } from "../InstructionPalette";
import { IoPanel } from "../IoPanel";
import { PopOutButton } from "../layout/PopOutButton";
import { MessageLog } from "../MessageLog";
import { ProjectTree } from "../ProjectTree";
import { SimulatorPanel } from "../simulator/SimulatorPanel";
import { TagTable } from "../TagTable";
import type { useEditorMenus } from "../useEditorMenus";
import { Live } from "../useSimulation";
import type { EditorSession } from "./useEditorSession";
import type { FloatingWindows } from "./useFloatingWindows";

export interface PanelSources {
  session: EditorSession;
  floating: FloatingWindows;
  menus: ReturnType<typeof useEditorMenus>;
  routines: readonly LadderRoutine[];
  active: LadderRoutine;
  run: (actionId: string) => void;
  help: (topic: string) => void;
}

/** The editor's panels: each panel's content, its title bar buttons, and the views also shown in windows. */
export function useEditorPanels({ session, floating, menus, routines, active, run, help }: PanelSources) {
  const { doc, program, editing, sim, ops, messages, layout, controller, simPowered, setEditing } = session;
  const { toggle, hold, setValue } = sim;
  const inputs = useMemo(() => ({ toggle, hold, setValue }), [toggle, hold, setValue]);
  // The tag table opening under the tree is scrolled into the tree panel's view, once.
  const showInView = useCallback(
    (table: HTMLElement | null) => table?.scrollIntoView?.({ block: "nearest", inline: "nearest" }),
    [],
  );
  const openRoutineTab = ops.items.openRoutine;

  const tagTable = (inWindow: boolean) => (
    <Live store={sim.live}>
      {(live) => (
        <TagTable
          tags={program.tags}
          liveTags={live.liveTags}
          onChange={ops.changeTag}
          onAdd={ops.addTag}
          onRemove={ops.removeTag}
          disabled={sim.state.running}
          scaleToFit={inWindow}
        />
      )}
    </Live>
  );

  const simulator = (
    <Live store={sim.live}>
      {(live) => (
        <SimulatorPanel
          liveTags={live.liveTags}
          running={sim.state.running}
          scanCount={live.scanCount}
          runtimeErrors={live.runtimeErrors}
          flags={{
            powered: simPowered,
            downloaded: sim.state.controllerProgram !== null,
            running: sim.state.running,
            faulted: controller.problems > 0 && !sim.state.running,
          }}
          inputs={inputs}
          onStart={ops.transfer.simulate}
          onStop={sim.stop}
          onReset={ops.transfer.reset}
        />
      )}
    </Live>
  );

  const tree = (
    <ProjectTree
      projectName={doc.name}
      routines={routines}
      activeId={active.id}
      tagCount={program.tags.length}
      simulatorOpen={simPowered}
      onOpen={openRoutineTab}
      onAdd={() => run("add-routine")}
      onRename={ops.items.renameRoutine}
      onDelete={ops.items.deleteRoutine}
      onTags={() => setEditing({ treeView: "tags" })}
      onSimulator={() => {
        setEditing({ treeView: "sim" });
        layout.setOpen("sim", true);
      }}
      onMenu={menus.open}
      tagsFloating={floating.tags}
      onPopOutTags={floating.toggleTags}
      onPopOutSimulator={floating.floatSimulator}
    >
      {editing.treeView === "tags" && !floating.tags && (
        // At least 16rem high; the table scrolls inside rather than shrinking.
        <div
          ref={showInView}
          data-testid="tree-tag-table"
          className="flex min-h-64 flex-1 flex-col border-t border-ink-100"
        >
          <button
            type="button"
            title="Open the tag table in its own window, it is wider than this column"
            onClick={floating.floatTags}
            className="m-1 self-start rounded px-1.5 py-0.5 text-[11px] text-ink-600 hover:bg-ink-100"
          >
            {" Pop out"}
          </button>
          {tagTable(false)}
        </div>
      )}
    </ProjectTree>
  );

  const body = (id: string) => {
    switch (id) {
      case "tree":
        return tree;
      case "instructions":
        return (
          <InstructionPalette
            onAction={ops.place}
            canDelete={editing.selection.length > 0}
            branchArmed={editing.branchAnchor !== null}
            onHelp={help}
            hint={paletteHint(editing.caret)}
          />
        );
      case "io":
        return (
          <Live store={sim.live}>
            {(live) => (
              <IoPanel
                tags={program.tags}
                liveTags={live.liveTags}
                inputs={inputs}
                onChange={ops.changeTag}
                onAdd={ops.addTag}
                onRemove={ops.removeTag}
              />
            )}
          </Live>
        );
      case "messages":
        return <MessageLog entries={ops.log} onClear={messages.clearLog} />;
      case "sim":
        return simulator;
      default:
        return null;
    }
  };

  const titleButtons = (id: string) =>
    id === "sim" ? (
      <PopOutButton
        label="Pop the simulator out into its own window"
        title="Move the simulator into its own window, drag it anywhere, or onto a second screen."
        onClick={floating.floatSimulator}
      />
    ) : null;

  return { body, titleButtons, tagTable, simulator, openRoutineTab };
}
