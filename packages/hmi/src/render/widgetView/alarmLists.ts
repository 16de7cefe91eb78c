// The alarm banner, badge, ticker and lists.

import type { LiveData } from "../../runtime/hmiRuntime";
import { css, div } from "../dom";
import { priorityStyle, timeText } from "../widgetValues";
import { alarmRows, fontSize, type Draw, type Drawer } from "./shared";

export const ALARM_DRAWERS: Record<string, Drawer> = {
  alarmBanner: (d) => {
    const rows = alarmRows(d);
    const first = rows.find((a) => a.needsAck) ?? rows[0];
    css(d.box, {
      display: "flex",
      alignItems: "center",
      gap: "8px",
      padding: "0 8px",
      boxSizing: "border-box",
      fontSize: `${fontSize(d.w)}px`,
      overflow: "hidden",
      whiteSpace: "nowrap",
    });
    if (first === undefined) {
      d.box.textContent = d.ctx === null ? "Alarm banner" : "No alarms";
      if (d.ctx === null) d.box.style.opacity = "0.55";
      return;
    }
    const s = priorityStyle(first.priority);
    css(d.box, { background: s.background, border: `1px solid ${s.line}`, color: s.ink });
    const msg = div(d.doc, { flex: "1", overflow: "hidden", textOverflow: "ellipsis" }, first.message);
    d.box.append(
      div(d.doc, { fontWeight: "700", fontFamily: "monospace" }, s.glyph),
      div(d.doc, {}, timeText(first.raisedAt)),
      msg,
      div(d.doc, {}, first.needsAck ? "UNACK" : first.state),
    );
    if (rows.length > 1) d.box.appendChild(div(d.doc, {}, `+${rows.length - 1}`));
  },
  alarmBadge: (d) => {
    const rows = alarmRows(d);
    const unack = rows.filter((a) => a.needsAck).length;
    const s = priorityStyle(unack > 0 ? "critical" : "journal");
    css(d.box, {
      background: s.background,
      border: `1px solid ${s.line}`,
      color: s.ink,
      display: "flex",
      flexDirection: "column",
      alignItems: "center",
      justifyContent: "center",
      boxSizing: "border-box",
    });
    d.box.append(
      div(
        d.doc,
        { fontWeight: "700", fontSize: `${Math.max(14, 1.6 * fontSize(d.w))}px` },
        String(d.ctx === null ? 0 : rows.length),
      ),
      div(d.doc, { fontSize: "10px" }, unack > 0 ? `${unack} UNACK` : "ALARMS"),
    );
  },
  alarmMarquee: (d) => {
    const rows = alarmRows(d);
    css(d.box, {
      overflow: "hidden",
      whiteSpace: "nowrap",
      display: "flex",
      alignItems: "center",
      fontSize: `${fontSize(d.w)}px`,
      color: d.look.stroke,
    });
    if (rows.length === 0) {
      d.box.textContent = d.ctx === null ? "Alarm ticker" : "No alarms";
      return;
    }
    const line = div(
      d.doc,
      { animation: "kirv-marquee 18s linear infinite", paddingLeft: "100%" },
      rows.map((a) => `${a.needsAck ? "! " : "\u00B7 "}${a.message}`).join("     "),
    );
    d.box.appendChild(line);
  },
  alarmSummary: (d) => drawAlarmList(d, "Alarm summary"),
  alarmHistory: (d) => drawAlarmList(d, "Alarm summary"),
};

function drawAlarmList(d: Draw & { live?: LiveData }, designText: string): void {
  const rows = alarmRows(d);
  css(d.box, {
    border: `1px solid ${d.look.stroke}`,
    boxSizing: "border-box",
    overflow: "hidden",
    color: d.look.stroke,
    fontSize: `${Math.max(9, fontSize(d.w) - 3)}px`,
  });
  if (rows.length === 0) {
    d.box.appendChild(div(d.doc, { padding: "4px" }, d.ctx === null ? designText : "No alarms"));
    return;
  }
  for (const a of rows.slice(0, Math.floor(d.height / 20))) {
    const row = div(d.doc, {
      display: "flex",
      gap: "8px",
      height: "20px",
      alignItems: "center",
      padding: "0 4px",
      background: a.needsAck ? "rgba(180,83,26,0.14)" : "transparent",
    });
    row.append(
      div(d.doc, { fontFamily: "monospace" }, timeText(a.raisedAt)),
      div(d.doc, { flex: "1", overflow: "hidden", textOverflow: "ellipsis", whiteSpace: "nowrap" }, a.message),
      div(d.doc, {}, a.needsAck ? "UNACK" : a.state),
    );
    d.box.appendChild(row);
  }
}
