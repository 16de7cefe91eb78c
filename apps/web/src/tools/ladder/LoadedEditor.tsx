// The ladder editor with its program loaded: menu bar, toolbar, the rung canvas
// among the panels, and the save, notice and confirm machinery around them.

import { useCallback, useEffect, useMemo, useRef, useState, useSyncExternalStore } from "react";
import { AlertTriangle, CheckCircle2, X } from "lucide-react";
import {
  type LadderProgram,
  type Notice,
  addCoil,
  addNetwork,
  addRoutine,
  closeTab,
  declareTag,
  defaultScanMs,
  dockRoutine,
  helpTopicTitle,
  popOutRoutine,
  openRoutine,
  routineTabs,
  routinesOf,
  saveDigest,
  updateInstruction,
  paletteHint,
} from "@kirv/ladder";
import { unprintedNote } from "@kirv/pdf/note";
import { errorMessage } from "../../format/errorText";
import { MenuBar, ViewModeButton, WorkbenchRoot, isClosed, useViewMode } from "../../workbench";
import { useKeyLayer } from "../../ui/useKeyLayer";
import { isFormControl } from "../../ui/keyLayerStack";
import { joinClasses } from "../../ui/joinClasses";
import { createEditorStore } from "./core/editorStore";
import { editorCommand } from "./core/keyMap";
import { ConfirmDialog, type ConfirmRequest } from "./ConfirmDialog";
import { ContextMenu, openMenuFromKey } from "./ContextMenu";
import { InstructionEditor } from "./InstructionEditor";
import { OutputPicker } from "./OutputPicker";
import { useEditorMenus } from "./useEditorMenus";
import type { LadderEditorProps } from "./LadderEditor";
import { EditorWindows } from "./layout/EditorWindows";
import { EditorTour } from "./tour/EditorTour";
import { useEditorTour } from "./tour/useEditorTour";
import { EditorWorkArea } from "./layout/EditorWorkArea";
import { RoutineWindowCanvas } from "./layout/RoutineWindowCanvas";
import { PopOutButton } from "./layout/PopOutButton";
import { useEditorLayout } from "./layout/useEditorLayout";
import { ladderMenus } from "./ladderMenus";
import { MessageLog } from "./MessageLog";
import { useMessageLog } from "./useMessageLog";
import { InstructionPalette } from "./InstructionPalette";
import { ProjectTree } from "./ProjectTree";
import { RoutineTabs } from "./RoutineTabs";
import { RungCanvas } from "./RungCanvas";
import { CanvasFrame, EditingStrip } from "./CanvasFrame";
import { Wordmark } from "./Wordmark";
import { ZoomControls } from "./ZoomControls";
import { TagTable } from "./TagTable";
import { IoPanel } from "./IoPanel";
import { Toolbar, type CrossLink } from "./Toolbar";
import { useAutosave } from "./useAutosave";
import { useEditorOperations } from "./useEditorOperations";
import { Live, useSimulation } from "./useSimulation";
import { useControllerDialogs } from "./useControllerDialogs";
import { useInputDrive } from "./useInputDrive";
import { GoingOnlineDialog } from "./simulator/GoingOnlineDialog";
import { SimulatorPanel } from "./simulator/SimulatorPanel";
import { TransferOverlay } from "./simulator/TransferOverlay";
import { HelpDialog } from "./help/HelpDialog";
import { useHelpDialog } from "./useHelpDialog";
import { useTimedText } from "./useTimedText";
import { useLeaveGuard } from "../../app/LeaveGuard";
import { useWheelZoom } from "./useWheelZoom";

interface LoadedProps extends LadderEditorProps {
  program: LadderProgram;
  name: string;
  missing: boolean;
  /** What the repair of the stored program changed, or why it was refused. */
  repairs?: string;
}

const noticeTone: Record<Notice["tone"], string> = {
  ok: "border-[#16A34A55] bg-[#F0FDF4] text-[#15803D]",
  warn: "border-[#F59E0B66] bg-[#FFFBEB] text-[#B45309]",
  info: "border-[#2891FF55] bg-[#2891FF10] text-[#1d4ed8]",
};

export function LoadedEditor(props: LoadedProps) {
  const { projectId, storage, onBack, bottomDock, crossLinks, navigate } = props;
  const [store] = useState(() => createEditorStore(props.program, props.name));
  const doc = useSyncExternalStore(store.subscribe, store.getSnapshot);
  const program = doc.history.program;
  const { editing } = doc;

  const latest = useCallback(() => store.latest(), [store]);
  const currentName = useCallback(() => store.getSnapshot().name, [store]);
  const messages = useMessageLog();
  const sim = useSimulation(program, latest, messages.addLog);
  // Every edit, undo, redo and upload stops a running simulation.
  useEffect(() => store.onProgramChange(sim.stop), [store, sim.stop]);

  const [notice, setNotice] = useTimedText<Notice>(4000);
  const [status, setStatus] = useTimedText<string>(3200);
  const [confirm, setConfirm] = useState<ConfirmRequest | null>(null);
  const layout = useEditorLayout();
  const [floating, setFloating] = useState({ sim: false, tags: false });
  const tour = useEditorTour(layout);
  const view = useViewMode();
  const [fileInput, setFileInput] = useState<HTMLInputElement | null>(null);

  const openPanel = useCallback((id: string) => layout.setOpen(id, true), [layout]);
  const controller = useControllerDialogs();
  const ops = useEditorOperations({
    store,
    sim,
    messages,
    setNotice,
    setStatus,
    setConfirm,
    openPanel,
    controller: controller.dialogs,
  });
  const simPowered = !isClosed(layout.layout, "sim");
  // Closing the simulator stops the run.
  const stopSimulation = sim.stop;
  useEffect(() => {
    if (!simPowered) stopSimulation();
  }, [simPowered, stopSimulation]);
  const { toggle, hold, setValue } = sim;
  const inputs = useMemo(() => ({ toggle, hold, setValue }), [toggle, hold, setValue]);
  const help = useHelpDialog();

  const digest = useMemo(() => saveDigest(program, doc.name), [program, doc.name]);
  const save = useAutosave({
    projectId,
    storage,
    latest,
    name: currentName,
    digest,
    running: sim.state.running,
    onSaved: () =>
      ops.addLog({
        level: "success",
        source: "save",
        text: storage.retentionNote ? `Saved. ${storage.retentionNote}` : "Saved.",
      }),
  });

  useLeaveGuard("This program", save.unsaved, save.saveNow);

  const missingLine = props.missing && onBack ? "That project could not be opened. It may have been deleted." : null;
  // Marks for the page-open benchmark: the editor's first commit and the frame after it.
  useEffect(() => {
    performance.mark("ladder-editor-mounted");
    const frame = requestAnimationFrame(() => performance.mark("ladder-editor-painted"));
    return () => cancelAnimationFrame(frame);
  }, []);

  useEffect(() => {
    if (!props.missing || !onBack) return;
    const timer = setTimeout(onBack, 1200);
    return () => clearTimeout(timer);
  }, [props.missing, onBack]);

  const followLink = async (link: CrossLink) => {
    await save.saveNow();
    if (navigate) navigate(link.href);
    else window.location.assign(link.href);
  };

  const exportPdf = async () => {
    await save.saveNow();
    let printed: { filename: string; unprinted: string[] };
    try {
      // The PDF library and its faces load with the first printout.
      const { exportProgramPdf } = await import("./exportProgramPdf");
      printed = exportProgramPdf(store.latest(), store.getSnapshot().name);
    } catch (error) {
      ops.addLog({
        level: "error",
        source: "export",
        text: `Could not export the PDF: ${errorMessage(error, "the printout failed")}.`,
      });
      return;
    }
    const { filename, unprinted } = printed;
    const note = unprintedNote(unprinted);
    ops.addLog({
      level: note ? "warning" : "success",
      source: "export",
      text: note ? `Exported ${filename}. ${note}` : `Exported ${filename}.`,
    });
  };

  const [zoom, setZoom] = useState(1);
  const zoomLevels = [0.5, 0.67, 0.8, 0.9, 1, 1.15, 1.35, 1.6, 2];
  const stepZoom = (step: "in" | "out" | "reset") =>
    setZoom((z) => {
      if (step === "reset") return 1;
      const at = zoomLevels.indexOf(z) < 0 ? 4 : zoomLevels.indexOf(z);
      return zoomLevels[Math.max(0, Math.min(zoomLevels.length - 1, at + (step === "in" ? 1 : -1)))] ?? 1;
    });

  const menus = useEditorMenus({
    store,
    ops,
    setConfirm,
    save: () => void save.saveNow(),
    openTags: () => {
      openPanel("tree");
      store.dispatch({ type: "editing", editing: { ...store.getSnapshot().editing, treeView: "tags" } });
    },
    exportPdf: () => void exportPdf(),
  });
  const menuActions = useMemo(() => ({ ...ops.canvas, menu: menus.open }), [ops, menus.open]);
  const canvasActions = useInputDrive(menuActions, sim);
  const setEditing = (change: Partial<typeof editing>) =>
    store.dispatch({ type: "editing", editing: { ...store.getSnapshot().editing, ...change } });

  const wheelZoom = useWheelZoom(stepZoom);

  useKeyLayer((event) => {
    if (openMenuFromKey(event)) return true;
    const popoverOpen = editing.editing !== null || editing.picker !== null;
    const command = editorCommand(event, isFormControl(event.target), popoverOpen);
    if (!command) return false;
    switch (command.kind) {
      case "zoom":
        stepZoom(command.step);
        return true;
      case "undo":
      case "redo":
        store.dispatch({ type: command.kind });
        return true;
      case "save":
        void save.saveNow();
        return true;
      case "copy":
        return ops.clipboard.copy();
      case "cut":
        return ops.clipboard.cut();
      case "paste":
        ops.clipboard.paste();
        return true;
      case "duplicate":
        return ops.clipboard.duplicate();
      case "delete":
        ops.deleteKey();
        return true;
      case "escape":
        // The view mode steps back on the same key.
        ops.escape();
        return false;
      case "open": {
        const primary = editing.selection.at(-1);
        if (primary === undefined) return false;
        ops.canvas.open(primary);
        return true;
      }
      case "palette":
        ops.place(command.action);
        return true;
    }
  });

  const routines = routinesOf(program);
  const active = routines.find((r) => r.id === editing.activeRoutineId) ?? routines[0]!;
  const menuBar = ladderMenus(
    {
      save: () => void save.saveNow(),
      download: ops.transfer.download,
      upload: sim.state.controllerProgram ? ops.transfer.upload : undefined,
      addRoutine: () => ops.apply(addRoutine(store.latest(), store.getSnapshot().editing)),
      exportPdf: () => void exportPdf(),
      exportProject: ops.files.exportProject,
      importProject: () => fileInput?.click(),
      close: onBack,
      undo: doc.history.undo.length > 0 ? () => store.dispatch({ type: "undo" }) : undefined,
      redo: doc.history.redo.length > 0 ? () => store.dispatch({ type: "redo" }) : undefined,
      deleteSelection: editing.selection.length > 0 || editing.selectedRung ? ops.deleteFromMenu : undefined,
      addNetwork: () => ops.place({ kind: "rung" }),
      branch: () => ops.place({ kind: "branch" }),
      togglePanel: layout.setOpen,
      showTagTable: () => {
        openPanel("tree");
        setEditing({ treeView: "tags" });
      },
      showProgram: () => {
        openPanel("tree");
        setEditing({ treeView: "routine" });
      },
      showEveryPanel: layout.showAll,
      resetLayout: layout.reset,
      simulatorWindow: () => (floating.sim ? dockSimulator() : floatSimulator()),
      tour: tour.start,
      clearHistory:
        doc.history.undo.length + doc.history.redo.length > 0
          ? () => store.dispatch({ type: "clearHistory" })
          : undefined,
      crossLink: (link) => void followLink(link),
      help: help.open,
    },
    layout.layout,
    { undo: doc.history.undo.length, redo: doc.history.redo.length },
    crossLinks,
    floating.sim,
  );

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
  // The tag table opening under the tree is scrolled into the tree panel's view, once.
  const showInView = useCallback(
    (table: HTMLElement | null) => table?.scrollIntoView?.({ block: "nearest", inline: "nearest" }),
    [],
  );
  // A tag table docked from its window returns under the project tree.
  const dockTags = () => {
    setFloating((f) => ({ ...f, tags: false }));
    setEditing({ treeView: "tags" });
    openPanel("tree");
  };
  const openRoutineTab = (id: string) =>
    store.dispatch({ type: "editing", editing: openRoutine(store.getSnapshot().editing, id) });
  const tabs = routineTabs(program, editing);
  const simulatorBody = (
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
  const floatSimulator = () => {
    layout.setOpen("sim", true);
    setFloating((f) => ({ ...f, sim: true }));
  };
  const dockSimulator = () => setFloating((f) => ({ ...f, sim: false }));
  const panelActions = (id: string) =>
    id === "sim" ? (
      <PopOutButton
        label="Pop the simulator out into its own window"
        title="Move the simulator into its own window, drag it anywhere, or onto a second screen."
        onClick={floatSimulator}
      />
    ) : null;

  const panelBody = (id: string) => {
    switch (id) {
      case "tree":
        return (
          <ProjectTree
            projectName={doc.name}
            routines={routines}
            activeId={active.id}
            tagCount={program.tags.length}
            simulatorOpen={!isClosed(layout.layout, "sim")}
            onOpen={openRoutineTab}
            onAdd={() => ops.apply(addRoutine(store.latest(), store.getSnapshot().editing))}
            onRename={menus.askRename}
            onDelete={menus.askDeleteRoutine}
            onTags={() => setEditing({ treeView: "tags" })}
            onSimulator={() => {
              setEditing({ treeView: "sim" });
              openPanel("sim");
            }}
            onMenu={menus.open}
            tagsFloating={floating.tags}
            onPopOutTags={() => (floating.tags ? dockTags() : setFloating((f) => ({ ...f, tags: true })))}
            onPopOutSimulator={floatSimulator}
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
                  onClick={() => setFloating((f) => ({ ...f, tags: true }))}
                  className="m-1 self-start rounded px-1.5 py-0.5 text-[11px] text-ink-600 hover:bg-ink-100"
                >
                  {" Pop out"}
                </button>
                {tagTable(false)}
              </div>
            )}
          </ProjectTree>
        );
      case "instructions":
        return (
          <InstructionPalette
            onAction={ops.place}
            canDelete={editing.selection.length > 0}
            branchArmed={editing.branchAnchor !== null}
            onHelp={help.open}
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
        return simulatorBody;
      default:
        return null;
    }
  };

  const addNetworkTo = useCallback(
    (routineId: string) => ops.apply(addNetwork(store.latest(), store.getSnapshot().editing, routineId)),
    [ops, store],
  );

  const errorLine = save.errorLine ?? missingLine;
  const [repairLine, setRepairLine] = useState(props.repairs ?? "");
  // The repair goes into Messages once, as the program opens.
  const repairLogged = useRef(false);
  const addLog = ops.addLog;
  useEffect(() => {
    if (repairLogged.current) return;
    repairLogged.current = true;
    const text = props.repairs ?? "";
    if (text !== "") addLog({ level: "warning", source: "load", text });
  }, [addLog, props.repairs]);

  return (
    <WorkbenchRoot rootRef={view.ref} immersive={view.immersive} className="text-ink-900">
      <div className="m-2 mb-0 rounded-md border border-[#C9D2DC]">
        <MenuBar
          menus={menuBar}
          title={
            <span className="flex items-center gap-2">
              <Wordmark size={11} />
              <span className="text-[#C9D2DC]">/</span>
              <input
                aria-label="Project name"
                title="The project name. Click to rename."
                value={doc.name}
                size={Math.min(30, Math.max(6, doc.name.length))}
                onChange={(event) => store.dispatch({ type: "rename", name: event.target.value })}
                className="rounded bg-transparent px-1 text-[12px] font-medium text-ink-900 hover:bg-white"
              />
              <ViewModeButton view={view} />
            </span>
          }
        />
        <Toolbar
          save={{ ...save, retentionNote: storage.retentionNote }}
          onSave={() => void save.saveNow()}
          crossLinks={crossLinks}
          onCrossLink={(link) => void followLink(link)}
          onCompile={ops.transfer.compile}
          onDownload={ops.transfer.download}
          onUpload={ops.transfer.upload}
          controllerLoaded={sim.state.controllerProgram !== null}
          running={sim.state.running}
          scanCount={<Live store={sim.live}>{(live) => live.scanCount}</Live>}
          onSimulate={ops.transfer.simulate}
          onStop={sim.stop}
          onReset={ops.transfer.reset}
          scanMs={program.scanMs ?? defaultScanMs}
          onScanMs={(ms) => ops.change((p) => ({ ...p, scanMs: ms }))}
          onTour={tour.start}
          tourFlagged={tour.flagged}
          onBack={onBack}
          onHelp={help.open}
        />
        {errorLine && (
          <p role="alert" className="flex items-center gap-1.5 px-3 py-1 text-xs text-[#B3382C]">
            <AlertTriangle size={12} aria-hidden /> {errorLine}
          </p>
        )}
        {repairLine && (
          <p role="status" className="flex items-center gap-1.5 px-3 py-1 text-xs text-[#B45309]">
            <AlertTriangle size={12} aria-hidden /> <span className="flex-1">{repairLine}</span>
            <button type="button" aria-label="Close the repair note" onClick={() => setRepairLine("")}>
              <X size={12} />
            </button>
          </p>
        )}
        <Live store={sim.live}>
          {(live) =>
            live.runtimeErrors.map((text) => (
              <p key={text} className="px-3 py-0.5 text-xs text-[#B3382C]">
                {text}
              </p>
            ))
          }
        </Live>
      </div>
      {notice && (
        <div
          className={joinClasses(
            "mx-2 mt-2 flex items-center gap-2 rounded border px-3 py-1.5 text-xs",
            noticeTone[notice.tone],
          )}
        >
          {notice.tone === "ok" ? <CheckCircle2 size={12} aria-hidden /> : <AlertTriangle size={12} aria-hidden />}
          <span className="flex-1" role="status">
            {notice.text}
          </span>
          <button type="button" aria-label="Close the notice" onClick={() => setNotice(null)}>
            <X size={12} />
          </button>
        </div>
      )}
      <EditorWorkArea
        layout={layout}
        onHelp={help.open}
        body={panelBody}
        floating={floating.sim ? ["sim"] : []}
        onClose={(id) => id === "sim" && sim.stop()}
        actions={panelActions}
        bottomDock={bottomDock?.({ program, latest, load: (next) => ops.change(() => next) })}
        canvas={
          <CanvasFrame
            running={sim.state.running}
            tabs={
              routines.length > 1 && (
                <RoutineTabs
                  tabs={tabs}
                  firstId={routines[0]!.id}
                  activeId={active.id}
                  onOpen={openRoutineTab}
                  onClose={(id) =>
                    store.dispatch({ type: "editing", editing: closeTab(program, store.getSnapshot().editing, id) })
                  }
                  onPopOut={(id) =>
                    store.dispatch({
                      type: "editing",
                      editing: popOutRoutine(store.latest(), store.getSnapshot().editing, id),
                    })
                  }
                />
              )
            }
            strip={
              <EditingStrip
                routineName={active.name}
                routineCount={routines.length}
                running={sim.state.running}
                zoom={
                  <ZoomControls
                    zoom={zoom}
                    onStep={stepZoom}
                    min={zoomLevels[0]!}
                    max={zoomLevels[zoomLevels.length - 1]!}
                  />
                }
              />
            }
            bodyRef={wheelZoom}
            zoom={zoom}
            overlay={
              <>
                {editing.editing && (
                  <InstructionEditor
                    edited={editing.editing}
                    tags={program.tags}
                    routineNames={routines.map((r) => r.name)}
                    onChange={(edited) =>
                      ops.apply(updateInstruction(store.latest(), store.getSnapshot().editing, edited))
                    }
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
            <RungCanvas
              routine={active}
              editing={editing}
              running={sim.state.running}
              power={sim.live}
              actions={canvasActions}
            />
          </CanvasFrame>
        }
      />
      {doc.hint && (
        <p className="mx-2 mb-1 flex items-center gap-2 rounded border border-[#2891FF55] bg-[#2891FF10] px-3 py-1 text-xs text-[#1d4ed8]">
          <span className="flex-1">{doc.hint}</span>
          <button
            type="button"
            aria-label="Close the hint"
            onClick={() => store.dispatch({ type: "hint", hint: null })}
          >
            <X size={12} />
          </button>
        </p>
      )}
      <EditorTour
        open={tour.open}
        onClose={tour.end}
        onHelp={help.open}
        topicTitle={helpTopicTitle}
        onEnsureVisible={tour.ensureVisible}
      />
      <EditorWindows
        routines={routines}
        poppedOut={editing.poppedOut}
        routineCanvas={(routine) => (
          <RoutineWindowCanvas
            routine={routine}
            editing={editing}
            running={sim.state.running}
            power={sim.live}
            actions={canvasActions}
            addNetwork={addNetworkTo}
          />
        )}
        onDockRoutine={(id) =>
          store.dispatch({ type: "editing", editing: dockRoutine(store.getSnapshot().editing, id) })
        }
        tags={floating.tags ? tagTable(true) : null}
        onDockTags={dockTags}
        simulator={floating.sim && !isClosed(layout.layout, "sim") ? simulatorBody : null}
        onDockSimulator={dockSimulator}
        onCloseSimulator={() => {
          dockSimulator();
          layout.setOpen("sim", false);
          sim.stop();
        }}
      />
      <input
        ref={setFileInput}
        type="file"
        accept=".json,application/json"
        hidden
        onChange={(event) => {
          const file = event.target.files?.[0];
          event.target.value = "";
          void file?.text().then(ops.files.importText);
        }}
      />
      {status && (
        <div
          role="status"
          className="fixed bottom-[18px] left-1/2 z-60 max-w-[460px] -translate-x-1/2 rounded-md bg-[#0F2030] px-3.5 py-2 text-[12.5px] text-[#F1F5F9]"
        >
          {status}
        </div>
      )}
      {menus.menu && <ContextMenu menu={menus.menu} onClose={menus.close} />}
      {confirm && <ConfirmDialog key={confirm.title} request={confirm} onClose={() => setConfirm(null)} />}
      <GoingOnlineDialog
        open={controller.online}
        projectName={doc.name}
        scanMs={program.scanMs || defaultScanMs}
        onLog={(text) => ops.addLog({ level: "info", source: "online", text })}
        onDone={() => {
          controller.closeOnline();
          ops.transfer.online();
        }}
        onCancel={() => {
          controller.closeOnline();
          ops.transfer.offline();
        }}
      />
      <TransferOverlay kind={controller.transfer} projectName={doc.name} onDone={controller.closeTransfer} />
      {help.help && <HelpDialog key={help.help.opening} topicId={help.help.topic} onClose={help.close} />}
    </WorkbenchRoot>
  );
}
