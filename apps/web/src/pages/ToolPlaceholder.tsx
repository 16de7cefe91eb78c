// A tool's place in the frame until the tool itself is built.
export function ToolPlaceholder({ label }: { label: string }) {
  return (
    <div className="flex h-full flex-col items-center justify-center gap-2 px-8 text-center">
      <h1 className="text-xl font-semibold text-ink-900">{label}</h1>
      <p className="text-sm text-ink-500">{label} is not in this build yet.</p>
    </div>
  );
}
