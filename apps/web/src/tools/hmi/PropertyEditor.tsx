// The Properties panel: every field of the selected widget, in sections by kind.
import {
  trendOfWidget,
  writesActions,
  type HmiScreen,
  type HmiTag,
  type HmiWidget,
  type TextSettings,
  type TrendDef,
  type TrendPen,
} from "@kirv/hmi";
import type { LadderTag } from "@kirv/ladder";
import { ColourPicker } from "./ColourPicker";
import { TrendPens } from "./TrendPens";
import { animationPatch, bindingChoice, bindingFor, writtenTag } from "./core/propertyEdits";
import { FONTS, isBold } from "./core/fonts";
import { Check, Choice, NumberInput, Section, TextInput } from "./fields";
import { SymbolSection } from "./SymbolSection";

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
  readonly controllerTags: readonly (Pick<LadderTag, "name" | "device"> & { readonly type?: string })[];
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
  const r = w.rect;
  const text: TextSettings = w.text_ ?? {};
  const setText = (patch: TextSettings) => onChange({ text_: { ...text, ...patch } });
  const sections = sectionsFor(w.kind);
  const has = (s: SectionName) => sections.includes(s);
  const firstGoTo = (w.onPress ?? []).find((a) => a?.kind === "goToScreen");
  const acks = (w.onPress ?? []).some((a) => a?.kind === "ackAll");
  const shownTrend = w.kind === "trend" ? trendOfWidget(props, w) : undefined;
  return (
    <div className="space-y-1 p-2" data-testid="hmi-properties">
      <TextInput label="Name" value={w.name ?? ""} placeholder={w.kind} onChange={(name) => onChange({ name })} />
      <div className="flex items-center justify-between text-xs text-ink-500">
        <span>{w.kind}</span>
        <button type="button" className="text-danger" onClick={props.onDelete}>
          Delete
        </button>
      </div>
      <Section title="Layout" open>
        <NumberInput label="X" value={r.x} onChange={(x) => onChange({ rect: { ...r, x } })} />
        <NumberInput label="Y" value={r.y} onChange={(y) => onChange({ rect: { ...r, y } })} />
        <NumberInput label="W" value={r.w} min={4} onChange={(v) => onChange({ rect: { ...r, w: v } })} />
        <NumberInput label="H" value={r.h} min={4} onChange={(h) => onChange({ rect: { ...r, h } })} />
        <NumberInput label="Rotate" value={w.rotation ?? 0} onChange={(rotation) => onChange({ rotation })} />
        <NumberInput label="Z" value={w.z ?? 0} onChange={(z) => onChange({ z })} />
        <Check label="Lock" checked={w.locked === true} onChange={(locked) => onChange({ locked })} />
        <Check label="Hide" checked={w.designHidden === true} onChange={(designHidden) => onChange({ designHidden })} />
      </Section>
      <Section title="Appearance" open>
        <ColourPicker
          label="Fill"
          value={w.fill ?? "#D8DCDF"}
          allowTransparent
          onChange={(fill) => onChange({ fill })}
        />
        <ColourPicker
          label="Line"
          value={w.stroke ?? "#3A4550"}
          allowTransparent={false}
          onChange={(stroke) => onChange({ stroke })}
        />
        <ColourPicker
          label="Fade to"
          value={w.fillTo ?? "transparent"}
          allowTransparent
          onChange={(c) => onChange({ fillTo: c === "transparent" ? undefined : c })}
        />
        <NumberInput
          label="Angle"
          value={w.gradientAngle ?? 180}
          onChange={(gradientAngle) => onChange({ gradientAngle })}
        />
        <NumberInput
          label="Line w"
          step={0.5}
          value={w.strokeWidth ?? 1.5}
          onChange={(strokeWidth) => onChange({ strokeWidth })}
        />
        <NumberInput label="Radius" min={0} value={w.radius ?? 2} onChange={(radius) => onChange({ radius })} />
        <Choice
          label="Style"
          value={w.lineStyle ?? "solid"}
          options={[
            ["solid", "Solid"],
            ["dashed", "Dashed"],
            ["dotted", "Dotted"],
          ]}
          onChange={(v) => onChange({ lineStyle: v as HmiWidget["lineStyle"] })}
        />
        <NumberInput
          label="Opacity"
          step={0.05}
          value={w.opacity ?? 1}
          onChange={(o) => onChange({ opacity: Math.min(1, Math.max(0, o)) })}
        />
        <Check label="Drop shadow" checked={w.shadow === true} onChange={(shadow) => onChange({ shadow })} />
      </Section>
      {has("Type") && (
        <Section title="Type">
          {(w.kind === "text" || w.kind === "button" || w.kind === "toggle") && (
            <label className="flex flex-col gap-1 text-xs">
              <span className="text-ink-500">Caption</span>
              <textarea
                aria-label="Caption"
                rows={2}
                className="rounded border border-ink-200 px-1"
                value={w.text ?? ""}
                onChange={(e) => onChange({ text: e.target.value })}
              />
            </label>
          )}
          <Choice
            label="Font"
            value={text.fontFamily ?? FONTS[0]![1]}
            options={FONTS.map(([label, family]) => [family, label] as const)}
            onChange={(fontFamily) => setText({ fontFamily })}
          />
          <NumberInput
            label="Size"
            min={6}
            value={text.fontSize ?? w.fontSize ?? 14}
            onChange={(fontSize) => setText({ fontSize })}
          />
          <Choice
            label="Weight"
            value={String(text.fontWeight ?? 400)}
            options={["300", "400", "500", "600", "700", "800"].map((v) => [v, v] as const)}
            onChange={(v) => setText({ fontWeight: Number(v) })}
          />
          <NumberInput
            label="Spacing"
            step={0.5}
            value={text.letterSpacing ?? 0}
            onChange={(letterSpacing) => setText({ letterSpacing })}
          />
          <NumberInput
            label="Leading"
            step={0.1}
            value={text.lineHeight ?? 1.2}
            onChange={(lineHeight) => setText({ lineHeight })}
          />
          <Choice
            label="Align"
            value={text.align ?? "center"}
            options={[
              ["left", "Left"],
              ["center", "Centre"],
              ["right", "Right"],
            ]}
            onChange={(v) => setText({ align: v as TextSettings["align"] })}
          />
          <Choice
            label="Vertical"
            value={text.valign ?? "middle"}
            options={[
              ["top", "Top"],
              ["middle", "Middle"],
              ["bottom", "Bottom"],
            ]}
            onChange={(v) => setText({ valign: v as TextSettings["valign"] })}
          />
          <Choice
            label="Case"
            value={text.transform ?? "none"}
            options={[
              ["none", "As typed"],
              ["uppercase", "UPPER"],
              ["lowercase", "lower"],
            ]}
            onChange={(v) => setText({ transform: v as TextSettings["transform"] })}
          />
          <div className="flex gap-3">
            <Check
              label="B"
              checked={isBold(text.fontWeight)}
              onChange={(on) => setText({ fontWeight: on ? 700 : 400 })}
            />
            <Check label="I" checked={text.italic === true} onChange={(italic) => setText({ italic })} />
            <Check label="U" checked={text.underline === true} onChange={(underline) => setText({ underline })} />
          </div>
          <Check label="Wrap lines" checked={text.wrap !== false} onChange={(wrap) => setText({ wrap })} />
        </Section>
      )}
      {has("Symbol") && (
        <Section title="Symbol">
          <SymbolSection widget={w} onChange={onChange} onMessage={props.onMessage ?? (() => {})} />
        </Section>
      )}
      {has("Value") && (
        <Section title="Value">
          <Choice
            label="Tag or expression"
            value={bindingChoice(w.value)}
            options={[
              ["", "not bound"],
              ...props.controllerTags.map((t) => [`plc:${t.name}`, t.name] as const),
              ...props.hmiTags.map((t) => [`hmi:${t.name}`, `${t.name} (HMI)`] as const),
              ["expr", "expression…"],
              ...(w.value?.kind === "const" ? [["const", "constant"] as const] : []),
            ]}
            onChange={(c) => onChange({ value: bindingFor(c) })}
          />
          {w.value?.kind === "expr" && (
            <TextInput
              label="Expression"
              value={w.value.source}
              placeholder="{Level} > 80"
              onChange={(source) => onChange({ value: { kind: "expr", source } })}
            />
          )}
        </Section>
      )}
      {has("Format") && (
        <Section title="Format">
          <NumberInput label="Min" value={w.min ?? 0} onChange={(min) => onChange({ min })} />
          <NumberInput label="Max" value={w.max ?? 100} onChange={(max) => onChange({ max })} />
          <NumberInput
            label="Decimals"
            min={0}
            value={w.decimals ?? 0}
            onChange={(decimals) => onChange({ decimals })}
          />
          <TextInput label="Units" value={w.units ?? ""} onChange={(units) => onChange({ units })} />
        </Section>
      )}
      {has("Action") && (
        <Section title="Action">
          <Choice
            label="Writes"
            value={writtenTag(w) ?? ""}
            options={[["", "nothing"], ...props.controllerTags.map((t) => [t.name, t.name] as const)]}
            onChange={(name) => {
              const tag = props.controllerTags.find((t) => t.name === name);
              onChange(tag === undefined ? { onPress: [], onRelease: [] } : writesActions(w.kind, tag));
            }}
          />
          <Choice
            label="Or go to"
            value={firstGoTo?.kind === "goToScreen" ? firstGoTo.slug : ""}
            options={[["", "no"], ...props.screens.map((s) => [s.slug, s.name] as const)]}
            onChange={(slug) => onChange({ onPress: slug === "" ? [] : [{ kind: "goToScreen", slug }] })}
          />
          <Choice
            label="Or acknowledge"
            value={acks ? "all" : ""}
            options={[
              ["", "no"],
              ["all", "all alarms"],
            ]}
            onChange={(v) => onChange({ onPress: v === "" ? [] : [{ kind: "ackAll" }] })}
          />
          <p className="text-xs text-ink-500">
            {w.kind === "toggle"
              ? "Maintained: stays where you put it."
              : "Momentary: 1 while held, 0 on release, like a pushbutton."}
          </p>
        </Section>
      )}
      {has("Data") && w.kind === "trend" && (
        <Section title="Data">
          <Choice
            label="Trend"
            value={typeof w.config?.trendId === "string" ? w.config.trendId : ""}
            options={[["", "first defined"], ...props.trends.map((t) => [t.id, t.name] as const)]}
            onChange={(trendId) => onChange({ config: { ...w.config, trendId: trendId === "" ? undefined : trendId } })}
          />
          {shownTrend !== undefined && props.onTrendPens !== undefined && (
            <TrendPens
              trend={shownTrend}
              controllerTags={props.controllerTags.map((t) => ({ name: t.name, type: t.type ?? "" }))}
              onChange={(pens) => props.onTrendPens?.(shownTrend.id, pens)}
            />
          )}
        </Section>
      )}
      {has("Data") && w.kind !== "trend" && (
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
      )}
      {has("Animation") && (
        <Section title="Animation">
          <TextInput
            label="When this is true"
            value={w.animations?.[0]?.when.kind === "expr" ? w.animations[0].when.source : ""}
            placeholder="{Level} > 80"
            onChange={(t) => onChange(animationPatch(w, t))}
          />
          {w.animations?.[0] && (
            <ColourPicker
              label="Use this colour"
              value={w.animations[0].fill ?? "#B4531A"}
              allowTransparent={false}
              onChange={(fill) => onChange({ animations: [{ ...w.animations![0]!, fill }, ...w.animations!.slice(1)] })}
            />
          )}
          <p className="text-xs text-ink-500">ISA-101: grey at rest, colour only when something has deviated.</p>
        </Section>
      )}
    </div>
  );
}
