// The Symbol section of the property editor: the library drawing, or a picture of
// the engineer's own carried inside the application.
import {
  isSvgFile,
  MAX_PICTURE_BYTES,
  PICTURE_TOO_LARGE,
  pictureFromSvg,
  symbolLibrary,
  type HmiWidget,
  type WidgetImage,
} from "@kirv/hmi";
import { useRef } from "react";
import { Choice } from "./fields";
import { HiddenFileInput, readText } from "./HiddenFileInput";

export interface SymbolSectionProps {
  readonly widget: HmiWidget;
  readonly onChange: (patch: Partial<HmiWidget>) => void;
  readonly onMessage: (message: string) => void;
}

const DRAWINGS = symbolLibrary.map((s) => [s.id, `${s.category} · ${s.name}${s.realistic ? " ✦" : ""}`] as const);

function readDataUrl(file: File): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(String(reader.result));
    reader.onerror = () => reject(reader.error ?? new Error("unreadable"));
    reader.readAsDataURL(file);
  });
}

const pictureName = (image: WidgetImage) => (image.kind === "svg" ? " (SVG)" : ` (${image.alt ?? "image"})`);

export function SymbolSection({ widget: w, onChange, onMessage }: SymbolSectionProps) {
  const input = useRef<HTMLInputElement>(null);

  const use = async (file: File) => {
    if (isSvgFile(file)) {
      const text = await readText(file);
      const result =
        text === null ? { image: null, message: "Could not read that SVG." } : pictureFromSvg(file.name, text);
      if (result.image !== null) onChange({ image: result.image });
      onMessage(result.message);
      return;
    }
    if (file.size > MAX_PICTURE_BYTES) return onMessage(PICTURE_TOO_LARGE);
    try {
      onChange({ image: { kind: "raster", src: await readDataUrl(file), alt: file.name } });
      onMessage(`Using ${file.name}.`);
    } catch {
      onMessage(`Could not read ${file.name}.`);
    }
  };

  return (
    <>
      {w.image ? (
        <p className="text-xs">
          Using your own picture{pictureName(w.image)}.{" "}
          <button type="button" className="underline" onClick={() => onChange({ image: undefined })}>
            Back to the drawing
          </button>
        </p>
      ) : (
        <Choice label="Drawing" value={w.symbol ?? ""} options={DRAWINGS} onChange={(symbol) => onChange({ symbol })} />
      )}
      <button
        type="button"
        className="rounded border border-ink-200 px-2 py-0.5 text-xs"
        onClick={() => input.current?.click()}
      >
        Replace with an image
      </button>
      <HiddenFileInput
        ref={input}
        accept=".svg,.png,.jpg,.jpeg,.webp,image/*"
        label="Replace with an image"
        onFile={(file) => void use(file)}
      />
      <p className="text-[11px] text-ink-500">
        PNG, JPG, WebP or SVG. Carried inside the application, so it travels with it. The ✦ symbols have a realistic
        drawing as well as a schematic one.
      </p>
    </>
  );
}
