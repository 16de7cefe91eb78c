// The editor's manual: topics on the left, the chosen topic or the search results
// on the right. Escape closes it before anything behind it sees the key.

import { useRef, useState } from "react";
import { HelpCircle, X } from "lucide-react";
import { type HelpTopic, helpTopicById, helpTopics, nothingMatched, searchHelp } from "@kirv/ladder";
import { joinClasses } from "../../../ui/joinClasses";
import { useKeyLayer } from "../../../ui/useKeyLayer";
import { HelpBlockView } from "./HelpBlocks";

function TopicButton({ topic, current, onChoose }: { topic: HelpTopic; current: boolean; onChoose: () => void }) {
  return (
    <button
      type="button"
      aria-current={current ? "page" : undefined}
      onClick={onChoose}
      className={joinClasses(
        "block w-full border-l-[3px] px-3 py-1.5 text-left",
        current ? "border-[#1B7F84] bg-[#1B7F84]/10" : "border-transparent hover:bg-ink-50",
      )}
    >
      <span className="block text-[12.5px] font-medium text-ink-900">{topic.title}</span>
      <span className="block text-[11px] text-ink-500">{topic.summary}</span>
    </button>
  );
}

/** The dialog at a topic; mount it afresh per opening so the search starts empty. */
export function HelpDialog({ topicId, onClose }: { topicId: string; onClose: () => void }) {
  const [topic, setTopic] = useState(() => helpTopicById(topicId));
  const [query, setQuery] = useState("");
  const content = useRef<HTMLDivElement>(null);
  useKeyLayer(
    (event) => {
      // F1 toggles the manual, so it closes it as Escape does.
      if (event.key !== "Escape" && event.key !== "F1") return false;
      onClose();
      return true;
    },
    { modal: true },
  );
  const searching = query.trim() !== "";
  const hits = searchHelp(query);
  const choose = (next: HelpTopic) => {
    setTopic(next);
    setQuery("");
    if (content.current) content.current.scrollTop = 0;
  };
  return (
    <div
      className="fixed inset-0 z-70 flex items-center justify-center bg-[#0F2030]/42 backdrop-blur-[2px]"
      onClick={(event) => {
        if (event.target === event.currentTarget) onClose();
      }}
    >
      <div
        role="dialog"
        aria-modal="true"
        aria-label="KIRV Mini help"
        className="flex w-[940px] max-w-[96vw] flex-col overflow-hidden rounded-lg bg-white shadow-2xl"
        style={{ height: "min(84vh, 700px)" }}
      >
        <header className="flex items-center gap-2 border-b border-ink-200 px-4 py-2">
          <HelpCircle size={16} className="text-[#1B7F84]" aria-hidden />
          <h2 className="text-[13.5px] font-semibold text-ink-900">KIRV Mini, Help</h2>
          <input
            type="search"
            aria-label="Search the manual"
            placeholder="Search the manual…"
            value={query}
            onChange={(event) => setQuery(event.target.value)}
            className="ml-auto w-64 rounded border border-ink-200 px-2 py-1 text-[12px]"
          />
          <button type="button" aria-label="Close help" title="Close help" onClick={onClose} className="p-1">
            <X size={14} />
          </button>
        </header>
        <div className="flex min-h-0 flex-1">
          <nav aria-label="Help topics" className="w-[224px] shrink-0 overflow-auto border-r border-ink-200 py-1">
            {(searching ? hits : helpTopics).map((t) => (
              <TopicButton key={t.id} topic={t} current={!searching && t.id === topic.id} onChoose={() => choose(t)} />
            ))}
            {searching && hits.length === 0 && (
              <p className="px-3 py-2 text-[11.5px] text-ink-500">{nothingMatched(query.trim())}</p>
            )}
          </nav>
          <div ref={content} className="min-w-0 flex-1 overflow-auto px-6 py-4">
            <article aria-label={topic.title} className="space-y-3 text-[12.5px] leading-relaxed text-ink-800">
              <h3 className="text-[17px] font-semibold text-ink-900">{topic.title}</h3>
              <p className="text-ink-500">{topic.summary}</p>
              {topic.body.map((block, n) => (
                <HelpBlockView key={n} block={block} />
              ))}
            </article>
          </div>
        </div>
      </div>
    </div>
  );
}
