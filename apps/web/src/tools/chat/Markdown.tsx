// renderMarkdownBlocks: prose of a reply as elements. Text stays text; the only element
// that points anywhere is a link whose target passed the safe-target check.
import { memo, type ReactNode } from "react";
import { parseMarkdownBlocks, type Inline, type MarkdownBlock } from "./core/markdownBlocks";

const HEADING_CLASSES = [
  "text-lg font-semibold",
  "text-lg font-semibold",
  "text-base font-semibold",
  "text-sm font-semibold",
];

function renderInline(parts: Inline[]): ReactNode[] {
  return parts.map((part, i) => {
    switch (part.kind) {
      case "text":
        return part.text;
      case "code":
        return (
          <code key={i} className="rounded bg-ink-100 px-1 py-0.5 font-mono text-[0.85em] text-ink-800">
            {part.text}
          </code>
        );
      case "link":
        return (
          <a
            key={i}
            href={part.href}
            target="_blank"
            rel="noopener noreferrer"
            className="text-teal-600 underline hover:text-teal-700"
          >
            {part.text}
          </a>
        );
      case "bold":
        return <strong key={i}>{part.text}</strong>;
      case "italic":
        return <em key={i}>{part.text}</em>;
    }
  });
}

function renderBlock(block: MarkdownBlock, key: number): ReactNode {
  switch (block.kind) {
    case "rule":
      return <hr key={key} className="my-3 border-ink-100" />;
    case "heading": {
      const level = Math.min(block.level, 4) - 1;
      return (
        <p
          key={key}
          role="heading"
          aria-level={block.level}
          className={`mt-3 mb-1 text-ink-900 ${HEADING_CLASSES[level]}`}
        >
          {renderInline(block.text)}
        </p>
      );
    }
    case "quote":
      return (
        <blockquote key={key} className="my-2 border-l-2 border-teal-100 pl-3 text-ink-600">
          {renderInline(block.text)}
        </blockquote>
      );
    case "bullets":
    case "numbers": {
      const List = block.kind === "bullets" ? "ul" : "ol";
      return (
        <List key={key} className={`my-2 pl-5 ${block.kind === "bullets" ? "list-disc" : "list-decimal"}`}>
          {block.items.map((item, i) => (
            <li key={i}>{renderInline(item)}</li>
          ))}
        </List>
      );
    }
    case "paragraph":
      return (
        <p key={key} className="my-2">
          {renderInline(block.text)}
        </p>
      );
  }
}

/** The blocks of one piece of prose; the same text is not read twice. */
export const Markdown = memo(function Markdown({ text }: { text: string }) {
  return <>{parseMarkdownBlocks(text).map(renderBlock)}</>;
});
