// The Type section: the caption and how its text is set.
import { type TextSettings } from "@kirv/hmi";
import { FONTS, isBold } from "../core/fonts";
import { Check, Choice, NumberInput, Section } from "../fields";
import type { SectionProps } from "./sectionProps";

/** Caption, font, size, weight, spacing, alignment and case. */
export function TypeSection({ w, onChange }: SectionProps) {
  const text: TextSettings = w.text_ ?? {};
  const setText = (patch: TextSettings) => onChange({ text_: { ...text, ...patch } });
  return (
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
        <Check label="B" checked={isBold(text.fontWeight)} onChange={(on) => setText({ fontWeight: on ? 700 : 400 })} />
        <Check label="I" checked={text.italic === true} onChange={(italic) => setText({ italic })} />
        <Check label="U" checked={text.underline === true} onChange={(underline) => setText({ underline })} />
      </div>
      <Check label="Wrap lines" checked={text.wrap !== false} onChange={(wrap) => setText({ wrap })} />
    </Section>
  );
}
