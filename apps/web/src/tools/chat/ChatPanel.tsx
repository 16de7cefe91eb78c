// The thread and its input. One reply streams at a time; its pieces are appended to the
// placeholder as they arrive. Stop ends the reply on screen at once and quietly.
import { useCallback, useEffect, useRef, useState } from "react";
import type { ChatMessage } from "../../api/types";
import type { PageMessage } from "./chatMessage";
import { withAttachments, type Attachment } from "./attachments";
import type { AutoFixFn, ValidateFn } from "./CodeBlock";
import { Composer } from "./Composer";
import { MessageBubble } from "./MessageBubble";

export type SendFn = (messages: ChatMessage[], signal: AbortSignal) => AsyncIterable<string>;

export interface ChatPanelProps {
  initialMessages: PageMessage[];
  send: SendFn;
  projectId: string | null;
  validate: ValidateFn;
  autoFix: AutoFixFn;
  placeholder: string;
}

export function ChatPanel({ initialMessages, send, validate, autoFix, placeholder }: ChatPanelProps) {
  const [messages, setMessages] = useState<PageMessage[]>(initialMessages);
  const [input, setInput] = useState("");
  const [attachments, setAttachments] = useState<Attachment[]>([]);
  const [streamingId, setStreamingId] = useState<string | null>(null);
  const [error, setError] = useState<string | null>(null);
  const controller = useRef<AbortController | null>(null);
  const end = useRef<HTMLDivElement>(null);

  useEffect(() => () => controller.current?.abort(), []);
  useEffect(() => {
    end.current?.scrollIntoView?.({ block: "end" });
  }, [messages]);

  const submit = useCallback(async () => {
    const text = input.trim();
    if (!text || controller.current) return;
    setError(null);
    const now = Date.now();
    const user: PageMessage = { id: `u-${now}`, role: "user", content: withAttachments(text, attachments) };
    const replyId = `a-${now}`;
    const history = [...messages, user].map(({ role, content }) => ({ role, content }));
    setMessages((shown) => [...shown, user, { id: replyId, role: "assistant", content: "" }]);
    setInput("");
    setAttachments([]);
    setStreamingId(replyId);
    const abort = new AbortController();
    controller.current = abort;
    try {
      for await (const piece of send(history, abort.signal)) {
        if (abort.signal.aborted) break;
        setMessages((shown) =>
          shown.map((message) => (message.id === replyId ? { ...message, content: message.content + piece } : message)),
        );
      }
    } catch (reason) {
      if (!abort.signal.aborted) setError(reason instanceof Error && reason.message ? reason.message : "stream error");
    } finally {
      controller.current = null;
      setStreamingId(null);
    }
  }, [input, attachments, messages, send]);

  const stop = () => controller.current?.abort();

  return (
    <div className="flex min-h-0 flex-1 flex-col">
      <div className="min-h-0 flex-1 overflow-y-auto" data-testid="thread">
        <div className="mx-auto flex w-full max-w-[52rem] flex-col gap-5 px-6 py-6">
          {messages.length === 0 && <p className="py-16 text-center text-ink-400">What are you working on?</p>}
          {messages.map((message) => (
            <MessageBubble
              key={message.id}
              message={message}
              streaming={message.id === streamingId}
              validate={validate}
              autoFix={autoFix}
            />
          ))}
          {error && (
            <p role="alert" className="text-sm text-danger">
              {error}
            </p>
          )}
          <div ref={end} />
        </div>
      </div>
      <div className="mx-auto w-full max-w-[52rem] px-6 pb-5">
        <Composer
          value={input}
          onChange={setInput}
          attachments={attachments}
          onAttachmentsChange={setAttachments}
          onSend={submit}
          onStop={stop}
          streaming={streamingId !== null}
          placeholder={placeholder}
        />
      </div>
    </div>
  );
}
