// Exchange with files: importing a DXF through the hidden file input, exporting DXF and PDF.
import { useRef } from "react";
import {
  drawingBounds,
  exportFileName,
  importNote,
  readDxf,
  writeDxf,
  type CadBounds,
  type TitleFields,
} from "@kirv/cad";
import { unprintedNote } from "@kirv/pdf/note";
import { errorMessage } from "../../../format/errorText";
import type { CadUpdate } from "../actions/context";
import { commitDrawing, drawingOf, withNote, type CadEditorState } from "../core/editorState";
import { offerDownload } from "../download";
import { asSentence } from "./asSentence";

export interface CadExchangeDeps {
  update: CadUpdate;
  current: () => CadEditorState;
  zoomTo: (bounds: CadBounds | undefined) => void;
  titleFields: TitleFields;
}

export function useCadExchange({ update, current, zoomTo, titleFields }: CadExchangeDeps) {
  const fileInput = useRef<HTMLInputElement>(null);

  const importFile = async (file: File) => {
    const result = readDxf(await file.text());
    if (!result.ok) return update((s) => withNote(s, { text: result.error, ms: 6000 }));
    update((s) =>
      withNote(
        { ...commitDrawing(s, result.drawing, []), activeLayer: result.drawing.layers[0]?.name ?? "0" },
        { text: importNote(result), ms: 6000 },
      ),
    );
    zoomTo(drawingBounds(result.drawing));
  };

  const exportFailed = (what: string, reason: unknown) =>
    update((s) =>
      withNote(s, {
        text: `Could not export the ${what}: ${asSentence(errorMessage(reason, "no reason was given"))}`,
        ms: 8000,
      }),
    );
  const exportDxf = () => {
    const s = current();
    try {
      offerDownload(exportFileName(s.name, "dxf"), writeDxf(drawingOf(s)), "application/dxf");
    } catch (reason) {
      exportFailed("DXF", reason);
    }
  };
  const exportPdf = async () => {
    const s = current();
    let pdf: typeof import("@kirv/cad/pdf");
    try {
      // The PDF library and its faces load with the first export.
      pdf = await import("@kirv/cad/pdf");
    } catch (reason) {
      return exportFailed("PDF", `its writer did not load (${errorMessage(reason, "no reason was given")})`);
    }
    try {
      const page = pdf.newA3LandscapePage();
      const bytes = pdf.exportPdf(drawingOf(s), { sheetName: s.name, ...titleFields }, page);
      offerDownload(exportFileName(s.name, "pdf"), bytes as BlobPart, "application/pdf");
      const note = unprintedNote(page.unprinted());
      if (note) update((x) => withNote(x, { text: note, ms: 6000 }));
    } catch (reason) {
      exportFailed("PDF", reason);
    }
  };

  return { fileInput, importFile, exportDxf, exportPdf, chooseFile: () => fileInput.current?.click() };
}
