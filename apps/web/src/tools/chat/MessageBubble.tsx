// One message of the thread. A reply is split into prose and code as it arrives; the
// splitter keeps finished segments, so each new piece costs only the segment it lands in.
import { memo, useState } from "react";
import { Check, Copy } from "lucide-react";
import { Button } from "../../ui/Button";
import { useCopied } from "../../ui/useCopied";
import type { PageMessage } from "./chatMessage";
import { CodeBlock, type AutoFixFn, type ValidateFn } from "./CodeBlock";
import { Markdown } from "./Markdown";
import { ThinkingIndicator } from "./ThinkingIndicator";
import { ReplySplitter } from "./core/replySegments";

export interface MessageBubbleProps {
  message: PageMessage;
  streaming: boolean;
  validate: ValidateFn;
  autoFix: AutoFixFn;
}

function Reply({ message, streaming, validate, autoFix }: MessageBubbleProps) {
  const [splitter] = useState(() => new ReplySplitter());
  const segments = splitter.update(message.content);
  const [copied, copy] = useCopied(1600);
  if (streaming && !message.content) return <ThinkingIndicator />;
  const last = segments[segments.length - 1];
  return (
    <div className="max-w-full text-sm leading-6 text-ink-800" data-testid="assistant-message">
      {segments.map((segment, i) =>
        segment.kind === "prose" ? (
          <Markdown key={i} text={segment.text} />
        ) : (
          <CodeBlock
            key={i}
            language={segment.language}
            body={segment.body}
            streaming={streaming}
            validate={validate}
            autoFix={autoFix}
          />
        ),
      )}
      {streaming && last?.kind === "prose" && (
        <span aria-hidden className="kirv-caret ml-0.5 inline-block h-4 w-1.5 bg-teal align-middle" />
      )}
      {!streaming && message.content && (
        <Button
          variant="ghost"
          size="sm"
          className="mt-1 h-7 px-2 text-xs text-ink-500"
          onClick={() => copy(message.content)}
        >
          {copied ? <Check size={13} aria-hidden /> : <Copy size={13} aria-hidden />}
          {copied ? "Copied" : "Copy"}
        </Button>
      )}
    </div>
  );
}

export const MessageBubble = memo(function MessageBubble(props: MessageBubbleProps) {
  const { message } = props;
  if (message.role === "system") return null;
  if (message.role === "user") {
    return (
      <div className="flex justify-end">
        <div
          className="max-w-[80%] rounded-2xl rounded-br-sm bg-teal-50 px-4 py-2 text-sm whitespace-pre-wrap text-ink-900"
          data-testid="user-message"
        >
          {message.content}
        </div>
      </div>
    );
  }
  return <Reply {...props} />;
});
