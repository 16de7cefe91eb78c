// Small labelled form fields of the property editor and the setup drawer.
import type { ReactNode } from "react";
import { numberField } from "./core/propertyEdits";

const INPUT = "min-w-0 flex-1 rounded border border-ink-200 bg-white px-1 py-0.5 text-xs";

export function Field({ label, children }: { label: string; children: ReactNode }) {
  return (
    <label className="flex items-center gap-1 text-xs">
      <span className="w-16 shrink-0 text-ink-500">{label}</span>
      {children}
    </label>
  );
}

export function NumberInput(props: {
  label: string;
  value: number;
  step?: number;
  min?: number;
  onChange: (n: number) => void;
}) {
  const { label, value, step, min, onChange } = props;
  return (
    <Field label={label}>
      <input
        type="number"
        aria-label={label}
        className={INPUT}
        value={value}
        step={step}
        onChange={(e) =>
          onChange(min === undefined ? numberField(e.target.value) : Math.max(min, numberField(e.target.value)))
        }
      />
    </Field>
  );
}

export function TextInput(props: {
  label: string;
  value: string;
  placeholder?: string;
  onChange: (t: string) => void;
}) {
  return (
    <Field label={props.label}>
      <input
        aria-label={props.label}
        className={INPUT}
        value={props.value}
        placeholder={props.placeholder}
        onChange={(e) => props.onChange(e.target.value)}
      />
    </Field>
  );
}

export function Choice(props: {
  label: string;
  value: string;
  options: ReadonlyArray<readonly [string, string]>;
  onChange: (v: string) => void;
}) {
  return (
    <Field label={props.label}>
      <select
        aria-label={props.label}
        className={INPUT}
        value={props.value}
        onChange={(e) => props.onChange(e.target.value)}
      >
        {props.options.map(([v, text]) => (
          <option key={v} value={v}>
            {text}
          </option>
        ))}
      </select>
    </Field>
  );
}

export function Check(props: { label: string; checked: boolean; onChange: (on: boolean) => void }) {
  return (
    <label className="flex items-center gap-1 text-xs">
      <input type="checkbox" checked={props.checked} onChange={(e) => props.onChange(e.target.checked)} />
      {props.label}
    </label>
  );
}

export function Section({ title, open, children }: { title: string; open?: boolean; children: ReactNode }) {
  return (
    <details open={open} className="border-t border-ink-100 py-1">
      <summary className="cursor-pointer text-xs font-semibold text-ink-700">{title}</summary>
      <div className="mt-1 space-y-1">{children}</div>
    </details>
  );
}
