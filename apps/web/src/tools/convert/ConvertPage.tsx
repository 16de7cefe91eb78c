// The /convert page: the stored programs, and the open project folder as the place outputs are filed.
import { useProjectFolder } from "../../folder/projectFolderContext";
import { StoredSources } from "../monitor/StoredSources";
import { ConvertView, type ExportTarget } from "./ConvertView";
import { exportKind } from "./core/convertTexts";

export function ConvertPage() {
  const folder = useProjectFolder();
  const exportTarget: ExportTarget | null = folder.project
    ? {
        label: "Save to project",
        save: async (filename, text) => (await folder.fileInto(exportKind(filename), filename, text)) ?? filename,
      }
    : null;
  return (
    <StoredSources>
      {({ runnable, broken }) => (
        <ConvertView sources={runnable} broken={broken} ladderLink="/ladder" exportTarget={exportTarget} />
      )}
    </StoredSources>
  );
}
