// Compiling, and the program's way into and out of the controller: download, upload,
// going online to simulate, and reset.
import type { LogLine, Notice, TransferKind } from "@kirv/ladder";
import type { EditorStore } from "../core/editorStore";
import { compileReport, holdsProgram } from "../core/controller";
import type { ConfirmRequest } from "../ConfirmDialog";
import type { useSimulation } from "../useSimulation";

/** The controller's timed dialogs and its fault mark, held by the editor. */
export interface ControllerDialogs {
  /** Shows the transfer overlay; `then` runs once it is done. */
  showTransfer: (kind: TransferKind, then?: () => void) => void;
  goOnline: () => void;
  setProblems: (count: number) => void;
}

export interface TransferSources {
  store: EditorStore;
  sim: ReturnType<typeof useSimulation>;
  addLog: (line: LogLine) => void;
  setNotice: (notice: Notice | null) => void;
  setConfirm: (request: ConfirmRequest | null) => void;
  openPanel: (id: string) => void;
  controller: ControllerDialogs;
}

export function transferOperations({
  store,
  sim,
  addLog,
  setNotice,
  setConfirm,
  openPanel,
  controller,
}: TransferSources) {
  const program = () => store.latest();

  /** Puts the program on screen into the controller; `then` follows once the transfer is done. */
  const downloadProgram = (then?: () => void) => {
    openPanel("messages");
    const held = program();
    const report = compileReport(held);
    controller.setProblems(report.problems.length);
    report.lines.forEach(addLog);
    controller.showTransfer("download", then);
    sim.load(held);
    sim.reset();
    addLog({ level: "success", source: "download", text: "Program transferred into the controller." });
  };

  const transfer = {
    compile: () => {
      openPanel("messages");
      addLog({ level: "info", source: "compile", text: `Compiling ${store.getSnapshot().name}…` });
      const report = compileReport(program());
      controller.setProblems(report.problems.length);
      report.lines.forEach(addLog);
      setNotice(report.notice);
    },
    download: () => {
      downloadProgram();
      setNotice({ tone: "ok", text: "Program downloaded to the controller. Press Simulate to run it." });
    },
    upload: () => {
      const held = sim.state.controllerProgram;
      if (!held) return;
      setConfirm({
        title: "Upload from the controller?",
        body: "What is on screen will be replaced by the program held in the controller.",
        confirmLabel: "Upload",
        onConfirm: () => {
          controller.showTransfer("upload");
          store.dispatch({ type: "upload", program: held });
          sim.stop();
          addLog({ level: "info", source: "upload", text: "Read the program back from the controller." });
          setNotice({ tone: "info", text: "Uploaded from the controller." });
        },
      });
    },
    /**
     * Compiles, then goes online; the run starts when the going-online sequence completes.
     * A controller holding an older program than the one on screen says so first, and
     * offers to download what is on screen.
     */
    simulate: () => {
      if (sim.state.running) return;
      transfer.compile();
      const held = sim.state.controllerProgram;
      if (held === null || holdsProgram(held, program())) return controller.goOnline();
      addLog({ level: "warning", source: "online", text: olderProgram.log });
      setConfirm({
        ...olderProgram.ask,
        onConfirm: () => downloadProgram(controller.goOnline),
        alternative: { label: "Run the older program", onChoose: controller.goOnline },
      });
    },
    online: () => {
      openPanel("sim");
      sim.start();
      addLog({ level: "info", source: "simulator", text: "Controller running." });
    },
    offline: () => addLog({ level: "info", source: "online", text: "Cancelled, the controller is still offline." }),
    reset: () => sim.reset(),
  };

  return transfer;
}

const olderProgram = {
  log: "The controller holds an older program than the one on screen.",
  ask: {
    title: "The controller holds an older program",
    body: "The program on screen has changed since it was downloaded. Download it to run what you see, or go online with the program the controller holds.",
    confirmLabel: "Download and run",
  },
};
