// One message of the thread. A reply is split into prose and code as it arrives; the
// splitter keeps finished segments, so each new piece costs only the segment it lands in.
import { memo, useState } from "react";
import type { PageMessage } from "./chatMessage";
import { CodeBlock, type AutoFixFn, type ValidateFn } from "./CodeBlock";
import { CopyButton } from "./CopyButton";
import { Markdown } from "./Markdown";
import { ThinkingIndicator } from "./ThinkingIndicator";
import { ReplySplitter, type ReplySegment } from "./core/replySegments";

export interface MessageBubbleProps {
  message: PageMessage;
  streaming: boolean;
  validate: ValidateFn;
  autoFix: AutoFixFn;
}

interface SegmentProps {
  segment: ReplySegment;
  streaming: boolean;
  validate: ValidateFn;
  autoFix: AutoFixFn;
}

function Segment({ segment, streaming, validate, autoFix }: SegmentProps) {
  if (segment.kind === "prose") return <Markdown text={segment.text} />;
  return (
    <CodeBlock
      language={segment.language}
      body={segment.body}
      streaming={streaming}
      validate={validate}
      autoFix={autoFix}
    />
  );
}

// Finished segments render again only when another one finishes or the reply ends.
const FinishedSegments = memo(function FinishedSegments({
  segments,
  ...rest
}: Omit<SegmentProps, "segment"> & { segments: readonly ReplySegment[] }) {
  return segments.map((segment, i) => <Segment key={i} segment={segment} {...rest} />);
});

function Reply({ message, streaming, validate, autoFix }: MessageBubbleProps) {
  const [splitter] = useState(() => new ReplySplitter());
  splitter.update(message.content);
  const finished = splitter.finishedSegments();
  const open = splitter.openSegment();
  if (streaming && !message.content) return <ThinkingIndicator />;
  const last = open ?? finished[finished.length - 1];
  const shared = { streaming, validate, autoFix };
  return (
    <div className="max-w-full text-sm leading-6 text-ink-800" data-testid="assistant-message">
      <FinishedSegments segments={finished} {...shared} />
      {open && <Segment key={finished.length} segment={open} {...shared} />}
      {streaming && last?.kind === "prose" && (
        <span aria-hidden className="kirv-caret ml-0.5 inline-block h-4 w-1.5 bg-teal align-middle" />
      )}
      {!streaming && message.content && <CopyButton text={message.content} ms={1600} className="mt-1 text-ink-500" />}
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
