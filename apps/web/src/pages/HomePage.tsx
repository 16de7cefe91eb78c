// Home: the model server's status and the imported controller projects.
import { PageColumn } from "./PageColumn";
import { ModelServerCard } from "./home/ModelServerCard";
import { ImportedPrograms } from "./home/ImportedPrograms";

export function HomePage() {
  return (
    <PageColumn>
      <header className="mb-8">
        <h1 className="font-display text-3xl font-bold tracking-tight text-ink-900">kirV Studio</h1>
        <p className="mt-1 text-sm text-ink-500">Local-first PLC AI agent · Ollama for inference</p>
      </header>
      <div className="flex flex-col gap-10">
        <ModelServerCard />
        <ImportedPrograms />
      </div>
    </PageColumn>
  );
}
