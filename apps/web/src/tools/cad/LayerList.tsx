// The Library panel's layer list: the active layer, and each layer's visibility and lock.
import { Eye, EyeOff, Lock, LockOpen } from "lucide-react";
import type { CadLayer } from "@kirv/cad";
import type { LayerFlag } from "./core/panelEdits";

export interface LayerListProps {
  layers: readonly CadLayer[];
  activeLayer: string;
  onActiveLayer: (name: string) => void;
  onToggleLayer: (name: string, flag: LayerFlag) => void;
}

export function LayerList({ layers, activeLayer, onActiveLayer, onToggleLayer }: LayerListProps) {
  return (
    <ul aria-label="Layers">
      {layers.map((layer) => (
        <li key={layer.name} className="flex items-center gap-1 px-1 py-0.5">
          <span
            aria-hidden
            className="inline-block h-3 w-3 shrink-0 rounded-sm border border-ink-200"
            style={{ background: `#${layer.color}` }}
          />
          <button
            type="button"
            title="Draw on this layer"
            aria-pressed={layer.name === activeLayer}
            className={`min-w-0 flex-1 truncate rounded px-1 text-left ${layer.name === activeLayer ? "bg-ink-100 font-semibold" : "hover:bg-ink-50"}`}
            onClick={() => onActiveLayer(layer.name)}
          >
            {layer.name}
          </button>
          <button
            type="button"
            aria-label={`${layer.visible ? "Hide" : "Show"} ${layer.name}`}
            title={`${layer.visible ? "Hide" : "Show"} ${layer.name}`}
            className="rounded p-0.5 hover:bg-ink-100"
            onClick={() => onToggleLayer(layer.name, "visible")}
          >
            {layer.visible ? <Eye size={12} /> : <EyeOff size={12} className="text-ink-400" />}
          </button>
          <button
            type="button"
            aria-label={`${layer.locked ? "Unlock" : "Lock"} ${layer.name}`}
            title={`${layer.locked ? "Unlock" : "Lock"} ${layer.name}`}
            className={`rounded p-0.5 hover:bg-ink-100 ${layer.locked ? "text-[#B4531A]" : "text-ink-400"}`}
            onClick={() => onToggleLayer(layer.name, "locked")}
          >
            {layer.locked ? <Lock size={12} /> : <LockOpen size={12} />}
          </button>
        </li>
      ))}
    </ul>
  );
}
