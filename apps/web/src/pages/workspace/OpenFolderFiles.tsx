// The open project folder and the files filed into it so far.
import { listProjectFiles, revealProject } from "../../api/commands";
import type { ProjectFolder } from "../../api/types";
import { errorAsText } from "../../format/errorText";
import { fileSize } from "../../format/sizes";
import { useLoaded } from "../useLoaded";
import { groupFiles } from "./fileGroups";

const ignore = () => {};

function Files({ path }: { path: string }) {
  const files = useLoaded(() => listProjectFiles(path), path);
  if (files.state === "loading") return <p className="text-sm text-ink-500">Reading…</p>;
  if (files.state === "failed") {
    return (
      <p role="alert" className="text-sm text-danger">
        {errorAsText(files.reason)}
      </p>
    );
  }
  if (files.value.length === 0) {
    return (
      <p className="text-sm text-ink-500">
        Empty so far. Anything the tools produce is filed in here: drawings under Drawings, exported programs under
        Programs, panels under HMI, documents where that kind of document goes.
      </p>
    );
  }
  return (
    <div className="flex flex-col gap-4">
      {groupFiles(files.value).map((group) => (
        <div key={group.folder}>
          <h3 className="font-mono text-[10px] tracking-[0.12em] text-ink-400 uppercase">{group.folder}</h3>
          <ul className="mt-1 flex flex-col">
            {group.files.map((file) => (
              <li key={file.path} className="flex items-center justify-between gap-4 py-1 text-sm" title={file.path}>
                <span className="truncate text-ink-800">{file.name}</span>
                <span className="shrink-0 font-mono text-xs text-ink-400 tabular-nums">{fileSize(file.bytes)}</span>
              </li>
            ))}
          </ul>
        </div>
      ))}
    </div>
  );
}

export function OpenFolderFiles({ folder }: { folder: ProjectFolder }) {
  return (
    <section className="rounded-xl border border-ink-100 bg-white p-5">
      <div className="flex items-start justify-between gap-4">
        <div className="min-w-0">
          <h2 className="text-base font-semibold text-ink-900">In {folder.name}</h2>
          <p className="truncate font-mono text-xs text-ink-500" title={folder.path}>
            {folder.path}
          </p>
        </div>
        <button
          type="button"
          onClick={() => revealProject(folder.path).catch(ignore)}
          className="shrink-0 text-sm font-medium text-teal-600 underline-offset-2 hover:text-teal-700 hover:underline"
        >
          Open the folder
        </button>
      </div>
      <div className="mt-4">
        <Files path={folder.path} />
      </div>
    </section>
  );
}
