// The new-project form: name, client and job number, and the folder it is created in.
import { useState, type FormEvent } from "react";
import { createProjectFolder } from "../../api/commands";
import type { ProjectFolder } from "../../api/types";
import { errorAsText } from "../../format/errorText";
import { Button } from "../../ui/Button";
import { SpinningMark } from "../../ui/SpinningMark";
import { canCreate, newProjectRequest, type NewProjectFields } from "./newProject";

export interface NewProjectFormProps {
  workspace: string;
  pickerUp: boolean;
  /** Shows the folder picker; null when cancelled or failed. */
  pickFolder: () => Promise<string | null>;
  onCreated: (folder: ProjectFolder) => void;
  onCancel: () => void;
}

const INPUT =
  "h-9 w-full rounded-md border border-ink-200 bg-white px-3 text-sm text-ink-900 outline-none focus:border-teal-500 focus:ring-2 focus:ring-teal-500/20";

function Field({
  label,
  optional,
  value,
  onChange,
  autoFocus,
}: {
  label: string;
  optional?: boolean;
  value: string;
  onChange: (value: string) => void;
  autoFocus?: boolean;
}) {
  return (
    <label className="flex flex-col gap-1">
      <span className="text-xs font-medium text-ink-700">
        {label}
        {optional && (
          <>
            {/* A space of its own, so the field's name reads "Client optional". */}{" "}
            <span className="ml-1 font-normal text-ink-400">optional</span>
          </>
        )}
      </span>
      <input className={INPUT} value={value} autoFocus={autoFocus} onChange={(event) => onChange(event.target.value)} />
    </label>
  );
}

export function NewProjectForm({ workspace, pickerUp, pickFolder, onCreated, onCancel }: NewProjectFormProps) {
  const [fields, setFields] = useState<NewProjectFields>({ name: "", client: "", code: "" });
  const [target, setTarget] = useState(workspace);
  const [creating, setCreating] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const set = (key: keyof NewProjectFields) => (value: string) =>
    setFields((current) => ({ ...current, [key]: value }));

  const somewhereElse = async () => {
    const folder = await pickFolder();
    if (folder) setTarget(folder);
  };

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!canCreate(fields) || creating) return;
    setCreating(true);
    setError(null);
    try {
      const folder = await createProjectFolder(newProjectRequest(target, fields));
      onCreated(folder);
    } catch (reason) {
      setError(errorAsText(reason));
      setCreating(false);
    }
  };

  return (
    <form onSubmit={submit} aria-label="New project" className="rounded-xl border border-teal-100 bg-teal-50/60 p-5">
      <h2 className="text-base font-semibold text-ink-900">New project</h2>
      <div className="mt-4 grid grid-cols-1 gap-3 md:grid-cols-3">
        <Field label="Name" value={fields.name} onChange={set("name")} autoFocus />
        <Field label="Client" optional value={fields.client} onChange={set("client")} />
        <Field label="Job number" optional value={fields.code} onChange={set("code")} />
      </div>
      <div className="mt-4 flex flex-wrap items-center gap-2 text-sm text-ink-600">
        <span>Creates the folder in</span>
        <span
          className="max-w-full truncate rounded bg-white px-2 py-0.5 font-mono text-xs text-ink-800"
          title={target}
        >
          {target}
        </span>
        <Button variant="ghost" size="sm" onClick={somewhereElse} disabled={pickerUp}>
          Somewhere else
        </Button>
        {target !== workspace && (
          <Button variant="ghost" size="sm" onClick={() => setTarget(workspace)}>
            Reset
          </Button>
        )}
      </div>
      <p className="mt-1 text-xs text-ink-500">
        With Specification, Drawings, Programs, HMI, Testing, Commissioning and Handover inside it.
      </p>
      {error && (
        <p role="alert" className="mt-3 text-sm text-danger">
          {error}
        </p>
      )}
      <div className="mt-4 flex justify-end gap-2">
        <Button variant="outline" onClick={onCancel}>
          Cancel
        </Button>
        <Button type="submit" variant="primary" disabled={!canCreate(fields) || creating}>
          {creating && <SpinningMark size={14} />}
          Create
        </Button>
      </div>
    </form>
  );
}
