// The tag table: each tag's address, preset and comment, and its live value while running.
import type { LadderTag } from "@kirv/ladder";

export function TagTable({
  tags,
  liveTags,
  onChange,
}: {
  tags: readonly LadderTag[];
  liveTags: readonly LadderTag[];
  onChange: (index: number, patch: Partial<LadderTag>) => void;
}) {
  if (tags.length === 0) {
    return <p className="p-3 text-xs text-ink-500">No tags yet. Name an instruction to use one.</p>;
  }
  const input = "w-full min-w-0 rounded border border-ink-200 px-1 py-0.5 font-mono text-[11px]";
  return (
    <table data-tour="panel-io" className="w-full table-fixed text-[11px]">
      <thead className="text-left text-ink-500">
        <tr>
          <th className="px-2 py-1 font-medium">Tag</th>
          <th className="w-14 font-medium">Type</th>
          <th className="w-16 font-medium">Address</th>
          <th className="w-10 font-medium">Value</th>
        </tr>
      </thead>
      <tbody>
        {tags.map((tag, index) => (
          <tr key={`${tag.name}-${index}`} className="border-t border-ink-100">
            <td className="truncate px-2 py-1 font-mono text-ink-900" title={tag.comment}>
              {tag.name}
            </td>
            <td className="text-ink-600">{tag.type}</td>
            <td className="pr-1">
              <input
                aria-label={`Address of ${tag.name}`}
                value={tag.address ?? ""}
                onChange={(event) => onChange(index, { address: event.target.value })}
                className={input}
              />
            </td>
            <td className="font-mono text-ink-700">{liveTags.find((t) => t.name === tag.name)?.value ?? tag.value}</td>
          </tr>
        ))}
      </tbody>
    </table>
  );
}
