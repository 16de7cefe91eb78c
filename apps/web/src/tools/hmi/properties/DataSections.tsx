// The Data sections: the trend a trend widget draws, and what an alarm list shows.
import { trendOfWidget, type TrendDef, type TrendPen } from "@kirv/hmi";
import { TrendPens } from "../TrendPens";
import { Choice, Section } from "../fields";
import type { SectionProps, TagProps } from "./sectionProps";

/** The trend drawn and its pens. */
export function TrendDataSection({
  w,
  onChange,
  controllerTags,
  trends,
  onTrendPens,
}: SectionProps &
  Pick<TagProps, "controllerTags"> & {
    trends: readonly TrendDef[];
    onTrendPens?: (trendId: string, pens: TrendPen[]) => void;
  }) {
  const shownTrend = trendOfWidget({ trends }, w);
  return (
    <Section title="Data">
      <Choice
        label="Trend"
        value={typeof w.config?.trendId === "string" ? w.config.trendId : ""}
        options={[["", "first defined"], ...trends.map((t) => [t.id, t.name] as const)]}
        onChange={(trendId) => onChange({ config: { ...w.config, trendId: trendId === "" ? undefined : trendId } })}
      />
      {shownTrend !== undefined && onTrendPens !== undefined && (
        <TrendPens
          trend={shownTrend}
          controllerTags={controllerTags.map((t) => ({ name: t.name, type: t.type ?? "" }))}
          onChange={(pens) => onTrendPens?.(shownTrend.id, pens)}
        />
      )}
    </Section>
  );
}

/** Which alarms the list shows. */
export function AlarmListDataSection({ w, onChange }: SectionProps) {
  return (
    <Section title="Data">
      <Choice
        label="Show"
        value={typeof w.config?.filter === "string" ? w.config.filter : "outstanding"}
        options={[
          ["outstanding", "Outstanding"],
          ["unacked", "Unacknowledged only"],
          ["all", "Everything"],
        ]}
        onChange={(filter) => onChange({ config: { ...w.config, filter } })}
      />
      <Choice
        label="Lowest priority shown"
        value={typeof w.config?.minPriority === "string" ? w.config.minPriority : "journal"}
        options={[
          ["critical", "Critical only"],
          ["high", "High and above"],
          ["medium", "Medium and above"],
          ["low", "Low and above"],
          ["journal", "Everything"],
        ]}
        onChange={(minPriority) => onChange({ config: { ...w.config, minPriority } })}
      />
    </Section>
  );
}
