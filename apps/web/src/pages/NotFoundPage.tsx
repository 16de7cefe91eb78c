// Any route the front end does not know.
export function NotFoundPage() {
  return (
    <div className="flex h-full flex-col items-center justify-center gap-2">
      <h1 className="font-display text-5xl font-bold text-ink-900">404</h1>
      <p className="text-sm text-ink-500">This page could not be found.</p>
    </div>
  );
}
