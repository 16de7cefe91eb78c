// The assistant's window in a tool: floating, docked to an edge or put away in a bar.
// The tool owns what the assistant does; the dock shows the thread, the run's steps
// and questions, and takes the engineer's messages.
import {
  useEffect,
  useRef,
  useState,
  type CSSProperties,
  type KeyboardEvent,
  type MouseEvent,
  type PointerEvent,
  type ReactNode,
} from "react";
import { ArrowUp, GripVertical, Minus, PanelBottom, PictureInPicture2, Square, Undo2 } from "lucide-react";
import { ProductMark } from "../ui/ProductMark";
import { SpinningMark } from "../ui/SpinningMark";
import { ASSISTANT_NAME, assistantNames } from "./core/assistantNames";
import type { AssistantTurn, Question, Step } from "./core/assistantTypes";
import {
  MIN_H,
  MIN_W,
  dockedThickness,
  isDocked,
  nextDockSide,
  type DockFrame,
  type DockMode,
} from "./core/dockGeometry";
import { ActionsMenu, type AssistantAction } from "./ActionsMenu";
import { Chip, TurnView } from "./DockThread";
import { ModelButton } from "./ModelButton";
import { StepList } from "./StepList";
import type { ModelPickerState } from "./useAssistant";
import { useDockFrame } from "./useDockFrame";

export type { AssistantAction };

export interface AssistantDockProps {
  /** The floating frame stays wholly inside the window whenever it fits there. */
  keepInside?: boolean;
  /** The tool's id: "ladder", "monitor", "convert", "hmi" or "cad"; keys the stored frame. */
  toolId: string;
  /** The mode the dock opens in while the tool has no stored frame; floating by default. */
  startMode?: DockMode;
  /** The title bar's text; by default the tool's assistant name. */
  title?: string;
  placeholder: string;
  /** Texts offered as chips on an empty thread; choosing one fills the input. */
  suggestions?: readonly string[];
  turns: readonly AssistantTurn[];
  busy: boolean;
  steps: readonly Step[];
  error: string | null;
  /** The model picker; without it the title bar has no model button. */
  models?: ModelPickerState | null;
  question: Question | null;
  onSend: (text: string) => void;
  onAnswer: (text: string) => void;
  onStop: () => void;
  /** Takes back the newest undoable change; without it there is no Undo. */
  onUndo?: () => void;
  /** The tool's own content above the input. */
  controls?: ReactNode;
  /** The "Bring something in" menu. */
  actions?: readonly AssistantAction[];
  footnote?: ReactNode;
}

const DEFAULT_FOOTNOTE = `${ASSISTANT_NAME} can make mistakes, and how good the result is depends heavily on the model. Check everything before it reaches a panel.`;

function placement(frame: DockFrame): CSSProperties {
  switch (frame.mode) {
    case "bottom":
      return { left: 0, right: 0, bottom: 0, height: dockedThickness(frame, "bottom") };
    case "top":
      return { left: 0, right: 0, top: 0, height: dockedThickness(frame, "top") };
    case "left":
      return { left: 0, top: 0, bottom: 0, width: dockedThickness(frame, "left") };
    case "right":
      return { right: 0, top: 0, bottom: 0, width: dockedThickness(frame, "right") };
    default:
      return { left: frame.x, top: frame.y, width: frame.w, height: frame.h };
  }
}

/** How far a press on a title-bar button travels before it moves the dock instead. */
const DRAG_SLOP = 4;

const titleButton = "rounded p-1 text-white/85 hover:bg-white/15 hover:text-white";

export function AssistantDock(props: AssistantDockProps) {
  const { toolId, turns, busy, steps, error, question, models, onUndo } = props;
  const title = props.title ?? assistantNames[toolId] ?? ASSISTANT_NAME;
  const [frame, setFrame] = useDockFrame(toolId, { keepInside: props.keepInside, startMode: props.startMode });
  const [input, setInput] = useState("");
  const body = useRef<HTMLDivElement>(null);
  const gesture = useRef<{
    px: number;
    py: number;
    frame: DockFrame;
    kind: "move" | "resize";
    started: boolean;
    pointerId: number;
  } | null>(null);
  const dragged = useRef(false);

  useEffect(() => {
    const el = body.current;
    if (el) el.scrollTop = el.scrollHeight;
  }, [turns.length, steps.length, busy, question]);

  if (!frame) return null;

  if (frame.mode === "minimised") {
    const asked = turns.filter((turn) => turn.role === "you").length;
    return (
      <div
        className="flex items-center gap-3 border-t border-ink-100 bg-white px-3 py-1 text-xs text-ink-500"
        data-testid="assistant-bar"
      >
        <button
          type="button"
          className="flex items-center gap-1.5 font-medium text-teal-700 hover:text-teal-800"
          onClick={() => setFrame((f) => ({ ...f, mode: "floating" }))}
        >
          <ProductMark size={12} />
          {title}
        </button>
        {turns.length > 0 && <span>{asked} asked</span>}
        {busy && <span>working…</span>}
      </div>
    );
  }

  const submit = () => {
    const text = input.trim();
    if (!text) return;
    if (question) props.onAnswer(text);
    else if (busy) return;
    else props.onSend(text);
    setInput("");
  };

  const onKeyDown = (event: KeyboardEvent<HTMLTextAreaElement>) => {
    event.stopPropagation();
    if (event.key === "Enter" && !event.shiftKey && !event.nativeEvent.isComposing) {
      event.preventDefault();
      submit();
    }
  };

  // A press anywhere on the title bar can move the dock, its buttons included: whichever
  // part of the bar is left inside the window can be grabbed. On a button the move starts
  // once the pointer has travelled a few pixels; a press that stays put is the button's click.
  const startGesture = (event: PointerEvent<HTMLElement>, kind: "move" | "resize") => {
    if (event.button !== 0) return;
    dragged.current = false;
    const onButton = kind === "move" && (event.target as HTMLElement).closest("button") !== null;
    gesture.current = {
      px: event.clientX,
      py: event.clientY,
      frame: { ...frame, mode: "floating" },
      kind,
      started: false,
      pointerId: event.pointerId,
    };
    if (!onButton) beginGesture(event.currentTarget);
  };
  const beginGesture = (element: HTMLElement) => {
    const start = gesture.current;
    if (!start || start.started) return;
    start.started = true;
    element.setPointerCapture?.(start.pointerId);
    if (isDocked(frame.mode)) setFrame((f) => ({ ...f, mode: "floating" }));
  };
  const moveGesture = (event: PointerEvent<HTMLElement>) => {
    const start = gesture.current;
    if (!start) return;
    const dx = event.clientX - start.px;
    const dy = event.clientY - start.py;
    if (!start.started) {
      if (Math.hypot(dx, dy) < DRAG_SLOP) return;
      beginGesture(event.currentTarget);
      dragged.current = true;
    }
    setFrame(() =>
      start.kind === "move"
        ? { ...start.frame, x: start.frame.x + dx, y: start.frame.y + dy }
        : { ...start.frame, w: start.frame.w + dx, h: start.frame.h + dy },
    );
  };
  const endGesture = () => {
    gesture.current = null;
  };
  // A drag that began on a button is not also that button's click.
  const swallowDragClick = (event: MouseEvent<HTMLElement>) => {
    if (!dragged.current) return;
    dragged.current = false;
    event.preventDefault();
    event.stopPropagation();
  };

  const side = nextDockSide(frame.mode);
  const modeButtons: Array<[DockMode, string, typeof Minus]> = [
    [side, `Dock it to the ${side}.`, PanelBottom],
    ["floating", "Float it, and drag it anywhere.", PictureInPicture2],
    ["minimised", "Put it away. It comes back from the bar.", Minus],
  ];
  const canUndo = Boolean(onUndo) && turns.some((turn) => turn.undoable);
  return (
    <section
      aria-label={title}
      className="fixed z-40 flex flex-col overflow-hidden rounded-lg border border-ink-200 bg-white shadow-2xl"
      style={placement(frame)}
      data-mode={frame.mode}
      data-testid="assistant-dock"
    >
      <header
        className="flex h-[34px] shrink-0 cursor-move items-center gap-1.5 bg-teal-600 px-2 text-white select-none"
        onPointerDown={(event) => startGesture(event, "move")}
        onPointerMove={moveGesture}
        onPointerUp={endGesture}
        onPointerCancel={endGesture}
        onClickCapture={swallowDragClick}
      >
        <GripVertical size={14} className="text-white/60" aria-hidden />
        <ProductMark size={13} color="#fff" />
        <h2 className="min-w-0 flex-1 truncate text-xs font-semibold">{title}</h2>
        {models && <ModelButton models={models} />}
        {canUndo && (
          <button type="button" className={titleButton} title="Take back the last thing it produced." onClick={onUndo}>
            <Undo2 size={14} aria-hidden />
            <span className="sr-only">Undo</span>
          </button>
        )}
        {modeButtons.map(([mode, tip, Icon]) => (
          <button
            key={tip}
            type="button"
            className={titleButton}
            title={tip}
            onClick={() => setFrame((f) => ({ ...f, mode }))}
          >
            <Icon size={14} aria-hidden />
          </button>
        ))}
      </header>

      <div ref={body} className="flex min-h-0 flex-1 flex-col gap-3 overflow-y-auto px-3 py-3">
        {turns.length === 0 && !busy && (
          <div className="flex flex-col gap-2">
            <p className="text-xs text-ink-500">
              Describe what you want. Everything it produces is an ordinary edit, so undo takes it straight back out.
            </p>
            {props.suggestions && props.suggestions.length > 0 && (
              <div className="flex flex-wrap gap-1.5">
                {props.suggestions.map((suggestion) => (
                  <Chip key={suggestion} onClick={() => setInput(suggestion)}>
                    {suggestion}
                  </Chip>
                ))}
              </div>
            )}
          </div>
        )}
        {turns.map((turn) => (
          <TurnView key={turn.id} turn={turn} />
        ))}
        {busy &&
          (steps.length > 0 ? (
            <StepList steps={steps} />
          ) : (
            <div className="flex items-center gap-2 text-xs text-ink-500">
              <SpinningMark size={12} className="text-teal-500" />
              Working.
            </div>
          ))}
        {question && (
          <div
            className="rounded-md border border-teal-100 bg-teal-50 px-3 py-2 text-xs text-ink-800"
            data-testid="question"
          >
            <p>{question.text}</p>
            {question.options && (
              <div className="mt-2 flex flex-wrap gap-1.5">
                {question.options.map((option) => (
                  <Chip key={option} onClick={() => props.onAnswer(option)}>
                    {option}
                  </Chip>
                ))}
              </div>
            )}
            <p className="mt-2 text-ink-400">Or answer in your own words below.</p>
          </div>
        )}
        {error && (
          <p role="alert" className="text-xs text-danger">
            {error}
          </p>
        )}
      </div>

      <div className="shrink-0 border-t border-ink-100 px-3 py-2">
        {props.controls}
        {props.actions && props.actions.length > 0 && <ActionsMenu actions={props.actions} />}
        <div className="flex items-end gap-1.5">
          <textarea
            rows={2}
            value={input}
            aria-label="Message to the assistant"
            placeholder={question ? "Your answer" : props.placeholder}
            disabled={busy && !question}
            onChange={(event) => setInput(event.target.value)}
            onKeyDown={onKeyDown}
            onKeyUp={(event) => event.stopPropagation()}
            className="min-h-[40px] flex-1 resize-none rounded-md border border-ink-200 px-2 py-1.5 text-xs outline-none focus:border-teal disabled:bg-ink-50"
          />
          {(!busy || question) && (
            <button
              type="button"
              className="rounded-md bg-teal p-2 text-white hover:bg-teal-500 disabled:opacity-50"
              title={question ? "Answer" : "Send"}
              aria-label={question ? "Answer" : "Send"}
              disabled={input.trim() === "" || (busy && !question)}
              onClick={submit}
            >
              <ArrowUp size={14} aria-hidden />
            </button>
          )}
          {busy && (
            <button
              type="button"
              className="flex items-center gap-1 rounded-md border border-ink-200 px-2 py-1.5 text-xs text-ink-800 hover:bg-ink-50"
              onClick={props.onStop}
            >
              <Square size={12} aria-hidden />
              Stop
            </button>
          )}
        </div>
        <p className="mt-1.5 text-[10px] leading-4 text-ink-400">{props.footnote ?? DEFAULT_FOOTNOTE}</p>
      </div>

      {frame.mode === "floating" && (
        <div
          className="absolute right-0 bottom-0 h-4 w-4 cursor-se-resize"
          title={`Resize. Smallest is ${MIN_W} by ${MIN_H}.`}
          onPointerDown={(event) => startGesture(event, "resize")}
          onPointerMove={moveGesture}
          onPointerUp={endGesture}
          onPointerCancel={endGesture}
        />
      )}
    </section>
  );
}
