// One instruction's reference card: symbol, name, what it does, its diagram,
// operands, an example and the warning.

import { type InstructionDef, instructionHelp } from "@kirv/ladder";
import { InstructionDiagram } from "./HelpDiagrams";
import { InstructionSymbol } from "./InstructionSymbol";

export function InstructionCard({ def }: { def: InstructionDef }) {
  const help = instructionHelp[def.type];
  return (
    <article id={`instr-${def.type}`} aria-label={def.type} className="space-y-2 rounded-md border border-ink-200 p-3">
      <header className="flex items-start gap-3">
        <span className="w-[86px] shrink-0">
          <InstructionSymbol type={def.type} scale={0.8} />
        </span>
        <span className="min-w-0 flex-1">
          <span className="font-mono text-[13px] font-bold text-ink-900">{def.type}</span>{" "}
          <span className="text-[12px] text-ink-700">{def.label}</span>
          <span className="block text-[11.5px] text-ink-600">{help.detail}</span>
        </span>
        <span
          className={
            def.side === "output"
              ? "rounded bg-[#DBEAFE] px-1.5 text-[10px] text-[#1D4ED8]"
              : "rounded bg-ink-100 px-1.5 text-[10px] text-ink-600"
          }
        >
          {def.side}
        </span>
      </header>
      <InstructionDiagram type={def.type} />
      <dl className="grid grid-cols-[auto_1fr] gap-x-3 text-[11.5px]">
        {help.operands.map(([label, text]) => (
          <div key={label} className="contents">
            <dt className="font-semibold text-ink-700">{label}</dt>
            <dd className="text-ink-600">{text}</dd>
          </div>
        ))}
      </dl>
      {help.example && (
        <p className="text-[11.5px]">
          <b>Example. </b>
          {help.example}
        </p>
      )}
      {help.gotcha && (
        <p className="border-l-[3px] border-[#F59E0B] bg-[#FFFBEB] px-2 py-1 text-[11.5px] text-[#92400E]">
          <b>Watch out. </b>
          {help.gotcha}
        </p>
      )}
    </article>
  );
}
