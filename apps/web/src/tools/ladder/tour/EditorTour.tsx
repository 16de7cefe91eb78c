// The guided tour: a spotlight on one part of the editor per step and a card that
// says what it is. Escape, Skip, the close button, Done and a Read-more link end it.
import { useCallback, useEffect, useState } from "react";
import { X } from "lucide-react";
import { useKeyLayer } from "../../../ui/useKeyLayer";
import { joinClasses } from "../../../ui/joinClasses";
import { CARD_W, cardPosition, scrimPieces, usableRect, type Rect } from "./tourPlacement";
import { tourSeenKey, tourSteps } from "./tourSteps";

export interface EditorTourProps {
  open: boolean;
  onClose: () => void;
  /** Opens the manual at a topic. */
  onHelp?: (topic: string) => void;
  /** The manual's title for a topic; a step whose topic has none shows no Read-more link. */
  topicTitle?: (topic: string) => string | undefined;
  /** Makes the anchor visible (opens its panel) before it is measured. */
  onEnsureVisible: (anchor: string) => void;
}

function measure(anchor: string | undefined): Rect | null {
  if (!anchor) return null;
  const element = document.querySelector(`[data-tour="${anchor}"]`);
  if (!element) return null;
  const { left, top, width, height } = element.getBoundingClientRect();
  return usableRect({ left, top, width, height });
}

const viewport = () => ({ width: window.innerWidth, height: window.innerHeight });

export function EditorTour({ open, onClose, onHelp, topicTitle, onEnsureVisible }: EditorTourProps) {
  const [index, setIndex] = useState(0);
  const [rect, setRect] = useState<Rect | null>(null);
  const [view, setView] = useState(viewport);
  const step = tourSteps[index] ?? tourSteps[0]!;
  const last = index === tourSteps.length - 1;

  const end = useCallback(() => {
    try {
      localStorage.setItem(tourSeenKey, "1");
    } catch {
      // The flag is only a courtesy.
    }
    setIndex(0);
    onClose();
  }, [onClose]);
  const next = () => (last ? end() : setIndex(index + 1));
  const back = () => setIndex(Math.max(0, index - 1));

  useEffect(() => {
    if (!open) return;
    if (step.anchor) onEnsureVisible(step.anchor);
    const update = () => {
      setRect(measure(step.anchor));
      setView(viewport());
    };
    const frame = requestAnimationFrame(update);
    const later = setTimeout(update, 180);
    window.addEventListener("resize", update);
    window.addEventListener("scroll", update, true);
    return () => {
      cancelAnimationFrame(frame);
      clearTimeout(later);
      window.removeEventListener("resize", update);
      window.removeEventListener("scroll", update, true);
    };
  }, [open, step.anchor, onEnsureVisible]);

  useKeyLayer(
    (event) => {
      if (event.key === "Escape") end();
      else if (event.key === "ArrowRight" || event.key === "Enter") next();
      else if (event.key === "ArrowLeft") back();
      else return false;
      return true;
    },
    { active: open, modal: true },
  );

  if (!open) return null;
  const shown = rect && step.anchor ? rect : null;
  const card = cardPosition(shown, step.place ?? "bottom", view);
  const title = topicTitle?.(step.topic);

  return (
    <div role="dialog" aria-label="KIRV Mini tour" aria-modal="true" className="fixed inset-0 z-[8500]">
      {scrimPieces(shown, view).map((piece, i) => (
        <div key={i} className="absolute bg-[rgba(15,23,42,0.5)]" style={piece} />
      ))}
      {shown && (
        <div
          data-testid="tour-ring"
          className="pointer-events-none absolute rounded border-2 border-[#2891FF] shadow-[0_0_0_3px_rgba(40,145,255,0.25)]"
          style={{ left: shown.left - 4, top: shown.top - 4, width: shown.width + 8, height: shown.height + 8 }}
        />
      )}
      <section
        aria-labelledby="kirv-tour-title"
        className="absolute rounded-lg bg-white p-4 text-[#0F172A] shadow-2xl"
        style={{ left: card.left, top: card.top, width: CARD_W }}
      >
        <div className="flex items-start gap-2">
          <h2 id="kirv-tour-title" className="flex-1 text-[13.5px] font-bold">
            {step.title}
          </h2>
          <button type="button" aria-label="Skip the tour" onClick={end} className="rounded p-0.5 hover:bg-[#F1F5F9]">
            <X size={14} aria-hidden />
          </button>
        </div>
        <p className="mt-2 text-[12px] leading-relaxed text-[#334155]">{step.text}</p>
        {title && onHelp && (
          <button
            type="button"
            onClick={() => {
              end();
              onHelp(step.topic);
            }}
            className="mt-2 text-[12px] font-medium text-[#1B7F84] hover:underline"
          >
            {`Read more: ${title} →`}
          </button>
        )}
        <div className="mt-3 flex items-center gap-1.5">
          {tourSteps.map((s, i) => (
            <span
              key={s.id}
              aria-hidden
              className={joinClasses(
                "h-1.5 rounded-full",
                i === index ? "w-3.5 bg-[#2891FF]" : "w-1.5",
                i < index ? "bg-[#94A3B8]" : i > index ? "bg-[#E2E8F0]" : "",
              )}
            />
          ))}
          <span className="ml-auto flex items-center gap-1.5 text-[12px]">
            <button type="button" onClick={end} className="rounded px-2 py-1 text-[#64748B] hover:bg-[#F1F5F9]">
              Skip
            </button>
            {index > 0 && (
              <button type="button" onClick={back} className="rounded px-2 py-1 hover:bg-[#F1F5F9]">
                {" Back"}
              </button>
            )}
            <button type="button" onClick={next} className="rounded bg-[#2891FF] px-3 py-1 font-medium text-white">
              {last ? "Done" : "Next"}
            </button>
          </span>
        </div>
      </section>
    </div>
  );
}
