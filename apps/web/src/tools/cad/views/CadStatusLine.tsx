// The status line under the canvas: the pointer, the tool and its prompt, snapping, and the
// project's name. Each field keeps its text whole: fields that do not fit move to a second row.
import { Fragment, useMemo, useRef } from "react";
import { joinClasses } from "../../../ui/joinClasses";
import type { CadEditorState } from "../core/editorState";
import { statusParts } from "../core/statusLine";
import { useSteadyHeight } from "../editor/useBoxSize";

export function CadStatusLine({ state, projectName }: { state: CadEditorState; projectName?: string }) {
  const statusBox = useRef<HTMLParagraphElement>(null);
  const statusHeight = useSteadyHeight(statusBox);
  const status = useMemo(() => statusParts(state), [state]);
  return (
    <div className="shrink-0" style={{ minHeight: statusHeight }}>
      <p
        ref={statusBox}
        className="flex min-h-6 flex-wrap items-center gap-x-1 border-t border-ink-100 px-2 py-0.5 text-[11px] text-ink-500"
        data-testid="cad-status"
      >
        {status.map((part, i) => (
          <Fragment key={i}>
            {i > 0 && (
              <span aria-hidden className="text-ink-300">
                {" · "}
              </span>
            )}
            <span
              data-testid="cad-status-field"
              className={joinClasses(
                "max-w-full whitespace-pre-wrap",
                i === 0 && "min-w-[min(19ch,100%)] tabular-nums",
                part.snap && "text-[#B4531A]",
              )}
            >
              {part.text}
            </span>
          </Fragment>
        ))}
        {projectName && (
          <span data-testid="cad-status-field" className="ml-auto max-w-full whitespace-pre-wrap">
            {projectName}
          </span>
        )}
      </p>
    </div>
  );
}
