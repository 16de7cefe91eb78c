// The /monitor page: the stored programs, run in the monitor view.
import { MonitorView } from "./MonitorView";
import { StoredSources } from "./StoredSources";

export function MonitorPage() {
  return (
    <StoredSources>
      {({ runnable, broken }) => <MonitorView sources={runnable} broken={broken} ladderLink="/ladder" />}
    </StoredSources>
  );
}
