// The Properties panel: every field of the selected widget, in sections by kind.
import type { HmiScreen, HmiTag, HmiWidget, TrendDef, TrendPen } from "@kirv/hmi";
import { SymbolSection } from "./SymbolSection";
import { Section, TextInput } from "./fields";
import { ActionSection } from "./properties/ActionSection";
import { AnimationSection } from "./properties/AnimationSection";
import { AlarmListDataSection, TrendDataSection } from "./properties/DataSections";
import { AppearanceSection, LayoutSection } from "./properties/LayoutSections";
import { TypeSection } from "./properties/TypeSection";
import { FormatSection, ValueSection } from "./properties/ValueSections";
import type { ControllerTagOption } from "./properties/sectionProps";

type SectionName = "Type" | "Symbol" | "Value" | "Format" | "Animation" | "Action" | "Data";

function sectionsFor(kind: string): SectionName[] {
  if (kind === "text") return ["Type"];
  if (kind === "numeric") return ["Type", "Value", "Format", "Animation"];
  if (kind === "button" || kind === "toggle") return ["Type", "Action", "Animation"];
  if (kind === "bar" || kind === "gauge") return ["Value", "Format", "Animation"];
  if (kind === "symbol") return ["Symbol", "Value", "Format", "Animation"];
  if (kind === "multistate") return ["Type", "Value", "Animation"];
  if (kind === "trend" || kind === "alarmSummary" || kind === "alarmHistory") return ["Type", "Data"];
  if (kind === "line" || kind === "polyline") return [];
  return ["Value", "Animation"];
}

export interface PropertyEditorProps {
  readonly widget: HmiWidget;
  readonly controllerTags: readonly ControllerTagOption[];
  readonly hmiTags: readonly HmiTag[];
  readonly screens: readonly HmiScreen[];
  readonly trends: readonly TrendDef[];
  readonly onChange: (patch: Partial<HmiWidget>) => void;
  readonly onDelete: () => void;
  /** Replaces the pens of a trend: the one list the trend widgets draw. */
  readonly onTrendPens?: (trendId: string, pens: TrendPen[]) => void;
  /** Where the outcome of bringing in a picture is told. */
  readonly onMessage?: (message: string) => void;
}

export function PropertyEditor(props: PropertyEditorProps) {
  const { widget: w, onChange } = props;
  const sections = sectionsFor(w.kind);
  const has = (s: SectionName) => sections.includes(s);
  const section = { w, onChange };
  return (
    <div className="space-y-1 p-2" data-testid="hmi-properties">
      <TextInput label="Name" value={w.name ?? ""} placeholder={w.kind} onChange={(name) => onChange({ name })} />
      <div className="flex items-center justify-between text-xs text-ink-500">
        <span>{w.kind}</span>
        <button type="button" className="text-danger" onClick={props.onDelete}>
          Delete
        </button>
      </div>
      <LayoutSection {...section} />
      <AppearanceSection {...section} />
      {has("Type") && <TypeSection {...section} />}
      {has("Symbol") && (
        <Section title="Symbol">
          <SymbolSection widget={w} onChange={onChange} onMessage={props.onMessage ?? (() => {})} />
        </Section>
      )}
      {has("Value") && <ValueSection {...section} controllerTags={props.controllerTags} hmiTags={props.hmiTags} />}
      {has("Format") && <FormatSection {...section} />}
      {has("Action") && <ActionSection {...section} controllerTags={props.controllerTags} screens={props.screens} />}
      {has("Data") && w.kind === "trend" && (
        <TrendDataSection
          {...section}
          controllerTags={props.controllerTags}
          trends={props.trends}
          {...(props.onTrendPens ? { onTrendPens: props.onTrendPens } : {})}
        />
      )}
      {has("Data") && w.kind !== "trend" && <AlarmListDataSection {...section} />}
      {has("Animation") && <AnimationSection {...section} />}
    </div>
  );
}
