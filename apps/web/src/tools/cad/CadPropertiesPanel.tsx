// Layer, colour and geometry of whatever is selected; every edit is one commit.
import type { CadDrawing, CadLayer } from "@kirv/cad";
import {
  commonLayer,
  entityFields,
  formatNumber,
  OVERRIDE_NOTE,
  type PropertyField,
  type PropertyInput,
} from "./core/properties";

export interface CadPropertiesPanelProps {
  drawing: CadDrawing;
  selection: readonly string[];
  onEdit: (input: PropertyInput) => void;
  onLayer: (layer: string) => void;
}

const inputClass = "w-full min-w-0 rounded border border-ink-200 px-1 py-0.5";

// A field that commits when it loses the focus or on Enter, not on every key. It then shows the
// stored value again: an edit that took remounts it with the new value, one that was ignored
// (not a number) gives way to the old.
function CommitField(props: {
  label: string;
  value: string;
  placeholder?: string;
  multiline?: boolean;
  onCommit: (text: string) => void;
}) {
  const { label, value, placeholder, multiline, onCommit } = props;
  const commit = (field: HTMLInputElement | HTMLTextAreaElement) => {
    const text = field.value;
    if (text === value) return;
    field.value = value;
    onCommit(text);
  };
  if (multiline)
    return (
      <textarea
        key={value}
        aria-label={label}
        defaultValue={value}
        rows={3}
        className={inputClass}
        onBlur={(e) => commit(e.currentTarget)}
      />
    );
  return (
    <input
      key={value}
      aria-label={label}
      defaultValue={value}
      placeholder={placeholder}
      className={inputClass}
      onBlur={(e) => commit(e.currentTarget)}
      onKeyDown={(e) => {
        if (e.key === "Enter") commit(e.currentTarget);
      }}
    />
  );
}

function Field({ field, onEdit }: { field: PropertyField; onEdit: (input: PropertyInput) => void }) {
  const row = (body: React.ReactNode) => (
    <div className="grid grid-cols-[76px_1fr] items-center gap-1 px-2 py-0.5">
      <span className="text-ink-500">{field.label}</span>
      {body}
    </div>
  );
  switch (field.kind) {
    case "point":
      return row(
        <span className="flex gap-1">
          {(["x", "y"] as const).map((axis) => (
            <span key={axis} className="flex min-w-0 items-center gap-0.5">
              <span className="text-ink-400">{axis.toUpperCase()}</span>
              <CommitField
                label={`${field.label} ${axis.toUpperCase()}`}
                value={formatNumber(field.value[axis])}
                onCommit={(text) => onEdit({ key: field.key, axis, text })}
              />
            </span>
          ))}
        </span>,
      );
    case "number":
      return row(
        <span className="flex items-center gap-1">
          <CommitField
            label={field.label}
            value={formatNumber(field.value)}
            onCommit={(text) => onEdit({ key: field.key, text })}
          />
          {field.suffix && <span className="text-ink-400">{field.suffix}</span>}
        </span>,
      );
    case "text":
      return row(
        <CommitField
          label={field.label}
          value={field.value}
          {...(field.placeholder !== undefined ? { placeholder: field.placeholder } : {})}
          {...(field.multiline ? { multiline: true } : {})}
          onCommit={(text) => onEdit({ key: field.key, text })}
        />,
      );
    case "readonly":
      return row(<span aria-label={field.label}>{field.value}</span>);
    case "check":
      return row(
        <input
          type="checkbox"
          aria-label={field.label}
          checked={field.value}
          className="justify-self-start"
          onChange={(e) => onEdit({ key: field.key, checked: e.target.checked })}
        />,
      );
  }
}

function LayerField({
  layers,
  value,
  onLayer,
}: {
  layers: readonly CadLayer[];
  value: string;
  onLayer: (l: string) => void;
}) {
  return (
    <div className="grid grid-cols-[76px_1fr] items-center gap-1 px-2 py-0.5">
      <span className="text-ink-500">Layer</span>
      <select aria-label="Layer" value={value} className={inputClass} onChange={(e) => onLayer(e.target.value)}>
        {value === "mixed" && <option value="mixed">mixed</option>}
        {layers.map((l) => (
          <option key={l.name} value={l.name}>
            {l.name}
          </option>
        ))}
      </select>
    </div>
  );
}

export function CadPropertiesPanel({ drawing, selection, onEdit, onLayer }: CadPropertiesPanelProps) {
  const ids = new Set(selection);
  const selected = drawing.entities.filter((e) => ids.has(e.id));
  if (selected.length === 0)
    return (
      <p className="p-2 text-ink-500">Nothing selected. Click something on the drawing, or drag a box around it.</p>
    );
  if (selected.length > 1)
    return (
      <div className="py-1">
        <p className="px-2 font-semibold">{selected.length} entities selected.</p>
        <p className="px-2 pb-1 text-ink-500">Move them to a layer, or edit them one at a time.</p>
        <LayerField layers={drawing.layers} value={commonLayer(selected)} onLayer={onLayer} />
      </div>
    );
  const entity = selected[0]!;
  return (
    <div className="py-1" data-testid="cad-properties">
      <p className="px-2 pb-1 font-semibold">{entity.type}</p>
      <LayerField layers={drawing.layers} value={entity.layer} onLayer={onLayer} />
      {entityFields(entity).map((field) => (
        <Field key={`${entity.id}-${field.key}`} field={field} onEdit={onEdit} />
      ))}
      {entity.type === "dimension" && <p className="px-2 pt-1 text-[11px] text-ink-500">{OVERRIDE_NOTE}</p>}
    </div>
  );
}
