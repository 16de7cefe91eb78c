// The /ladder page: "Program for" picks the scratch program or an imported
// project's program, and the editor below is keyed by that choice.
import { useState } from "react";
import { useSearchParams } from "react-router";
import { useGuardedNavigate } from "../../app/LeaveGuard";
import { listProjects } from "../../api/commands";
import type { ProjectSummary } from "../../api/types";
import { Busy } from "../../pages/Busy";
import { useLoaded } from "../../pages/useLoaded";
import { LadderEditor } from "./LadderEditor";
import { desktopLadderStorage } from "./ladderStorage";
import { WriteLogicAssistant } from "./WriteLogicAssistant";

const hmiHint =
  "Build the operator screens for this program. They bind to the tag table you are editing here, so this saves first.";

export function LadderPage() {
  const [query] = useSearchParams();
  // A cross link saves first; when that save failed, leaving asks.
  const navigate = useGuardedNavigate();
  const projects = useLoaded(listProjects);
  const [owner, setOwner] = useState(() => query.get("project") ?? "scratch");

  if (projects.state === "loading")
    return (
      <div className="p-4">
        <Busy text="Loading…" />
      </div>
    );
  const list: ProjectSummary[] = projects.state === "ready" ? projects.value : [];
  const href = owner === "scratch" ? "/hmi" : `/hmi?project=${encodeURIComponent(owner)}`;

  return (
    <div className="flex h-full min-h-0 flex-col">
      <div className="flex items-center gap-2 border-b border-ink-100 px-3 py-1.5 text-xs text-ink-600">
        <label className="flex items-center gap-2">
          Program for
          <select
            value={owner}
            onChange={(event) => setOwner(event.target.value)}
            className="rounded border border-ink-200 bg-white px-1.5 py-0.5 text-xs text-ink-900"
          >
            <option value="scratch">No project (scratch)</option>
            {list.map((project) => (
              <option key={project.id} value={project.id}>
                {project.name}
              </option>
            ))}
          </select>
        </label>
        <span className="text-ink-500">Saved on this machine. Monitor runs it and Convert reads it.</span>
      </div>
      <div className="min-h-0 flex-1">
        <LadderEditor
          key={owner}
          projectId={owner}
          storage={desktopLadderStorage}
          navigate={(to) => navigate(to)}
          crossLinks={[{ label: "HMI", href, hint: hmiHint }]}
          bottomDock={(dock) => <WriteLogicAssistant {...dock} projectId={owner} />}
        />
      </div>
    </div>
  );
}
