// A help topic's blocks: paragraphs, notes, numbered steps, lists, key tables and
// instruction cards.

import { type HelpBlock, instructionCatalogue } from "@kirv/ladder";
import { InstructionCard } from "./InstructionCard";

export function HelpBlockView({ block }: { block: HelpBlock }) {
  switch (block.kind) {
    case "p":
      return <p>{block.text}</p>;
    case "note":
      return <p className="border-l-[3px] border-[#2891FF] bg-[#EAF3FC] px-3 py-2">{block.text}</p>;
    case "steps":
      return (
        <ol className="space-y-1.5">
          {block.items.map((item, n) => (
            <li key={item} className="flex gap-2">
              <span className="flex h-5 w-5 shrink-0 items-center justify-center rounded-full bg-[#2891FF] text-[10.5px] font-semibold text-white">
                {n + 1}
              </span>
              <span>{item}</span>
            </li>
          ))}
        </ol>
      );
    case "list":
      return (
        <ul className="list-disc space-y-1 pl-5">
          {block.items.map((item) => (
            <li key={item}>{item}</li>
          ))}
        </ul>
      );
    case "keys":
      return (
        <table className="text-[12px]">
          <tbody>
            {block.items.map(([key, meaning]) => (
              <tr key={key}>
                <td className="py-0.5 pr-4">
                  <kbd className="rounded border border-ink-300 bg-ink-50 px-1.5 font-mono text-[11px] shadow-[0_1px_0_#cbd5e1]">
                    {key}
                  </kbd>
                </td>
                <td>{meaning}</td>
              </tr>
            ))}
          </tbody>
        </table>
      );
    case "instructions":
      return (
        <section aria-label={block.group} className="space-y-2">
          <h4 className="text-[12px] font-semibold text-ink-500">{block.group}</h4>
          {instructionCatalogue
            .filter((def) => def.group === block.group)
            .map((def) => (
              <InstructionCard key={def.type} def={def} />
            ))}
        </section>
      );
  }
}
