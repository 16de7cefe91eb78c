// The stored applications, and a new one started from the size of its panel.
import { newApplication, PANEL_PRESET_GROUPS, PANEL_PRESETS, type PanelPreset } from "@kirv/hmi";
import { useState } from "react";
import { Link } from "react-router";
import { hmiCreate } from "../../api/commands";
import type { DocRecord, ProjectSummary } from "../../api/types";
import { summaryLine, type AppSummary } from "./core/appSummary";

export interface HmiAppListProps {
  readonly apps: readonly AppSummary[];
  readonly projects: readonly ProjectSummary[];
  readonly initialProject: string | null;
  readonly onCreated: (record: DocRecord) => void;
}

export function HmiAppList({ apps, projects, initialProject, onCreated }: HmiAppListProps) {
  const [project, setProject] = useState<string | null>(initialProject ?? projects[0]?.id ?? null);
  const [name, setName] = useState("");
  const [creating, setCreating] = useState<string | null>(null);

  const create = async (preset: PanelPreset) => {
    setCreating(preset.id);
    const chosen = name.trim() || `${preset.label} application`;
    try {
      onCreated(await hmiCreate(project, chosen, JSON.stringify(newApplication(chosen, preset.size))));
    } catch {
      // A failed creation leaves the list as it was.
    } finally {
      setCreating(null);
    }
  };

  return (
    <div className="space-y-6">
      <div className="flex flex-wrap items-center gap-2 text-sm">
        <label className="flex items-center gap-2">
          New application for
          <select
            className="rounded border border-ink-200 px-1"
            value={project ?? ""}
            onChange={(e) => setProject(e.target.value === "" ? null : e.target.value)}
          >
            <option value="">no project</option>
            {projects.map((p) => (
              <option key={p.id} value={p.id}>
                {p.name}
              </option>
            ))}
          </select>
        </label>
        <input
          aria-label="Application name"
          className="rounded border border-ink-200 px-1"
          placeholder="Name it, or leave blank"
          value={name}
          onChange={(e) => setName(e.target.value)}
        />
        <span className="text-xs text-ink-500">
          {project === null
            ? "Without a project there are no PLC tags to bind to."
            : "It binds to that project's ladder tags."}
        </span>
      </div>
      {apps.length > 0 && (
        <section className="space-y-2">
          <h2 className="text-sm font-semibold text-ink-800">Carry on with</h2>
          <div className="grid grid-cols-2 gap-2">
            {apps.map((a) => (
              <Link
                key={a.id}
                to={`/hmi?id=${encodeURIComponent(a.id)}`}
                className="block rounded border border-ink-100 bg-white px-3 py-2 hover:bg-ink-50"
              >
                <div className="text-sm text-ink-900">{a.name}</div>
                <div className="text-xs text-ink-500">{summaryLine(a)}</div>
              </Link>
            ))}
          </div>
        </section>
      )}
      <section className="space-y-2">
        <h2 className="text-sm font-semibold text-ink-800">Pick the screen</h2>
        <p className="text-xs text-ink-500">
          A panel is a fixed number of pixels and does not reflow, so this is the first decision rather than a setting.
          Everything after it is drawn to fit.
        </p>
        {PANEL_PRESET_GROUPS.map((group) => (
          <div key={group} className="flex flex-wrap gap-2">
            {PANEL_PRESETS.filter((p) => p.group === group).map((p) => (
              <button
                key={p.id}
                disabled={creating !== null}
                onClick={() => void create(p)}
                className="flex w-56 items-center gap-3 rounded border border-ink-100 bg-white p-2 text-left disabled:opacity-60"
              >
                <span
                  aria-hidden
                  className="shrink-0 border border-ink-400"
                  style={{ width: (p.size.width / 1920) * 80, height: (p.size.height / 1920) * 80 }}
                />
                <span className="min-w-0 flex-1 break-words">
                  <span className="block text-sm text-ink-900">
                    {p.label}
                    {creating === p.id && <span className="ml-1 animate-pulse">…</span>}
                  </span>
                  <span className="block text-xs text-ink-500">
                    {p.size.width}×{p.size.height}
                  </span>
                  <span className="block text-xs text-ink-500">{p.note}</span>
                </span>
              </button>
            ))}
          </div>
        ))}
      </section>
    </div>
  );
}
