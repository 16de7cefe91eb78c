// A place a dragged network can go: before every network and after the last,
// drawn only while a network is being dragged. Only the page's own network payload lands.
import { useState } from "react";
import { joinClasses } from "../../ui/joinClasses";
import { pageDrag } from "./pageDrag";

export function RungDropZone({ zone, onMove }: { zone: number; onMove: (rungId: string, zone: number) => void }) {
  const [over, setOver] = useState(false);
  return (
    <div
      role="separator"
      aria-label={`Move the network here, place ${zone + 1}`}
      data-rung-zone={zone}
      onDragOver={(event) => {
        if (pageDrag.get()?.kind !== "rung") return;
        event.preventDefault();
        event.dataTransfer.dropEffect = "move";
        setOver(true);
      }}
      onDragLeave={() => setOver(false)}
      onDrop={(event) => {
        const payload = pageDrag.get();
        setOver(false);
        if (payload?.kind !== "rung") return;
        // The canvas hears the drop too and hides the zones.
        event.preventDefault();
        pageDrag.end();
        onMove(payload.rungId, zone);
      }}
      className={joinClasses(
        "my-0.5 shrink-0 rounded border-2 border-dashed transition-[height] duration-[90ms]",
        over ? "h-[26px] border-[#35B6BB] bg-[rgba(53,182,187,0.12)]" : "h-[14px] border-[#C9D2DC]",
      )}
    />
  );
}
