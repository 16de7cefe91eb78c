// The Animation section: the colour the widget takes when its condition holds.
import { ColourPicker } from "../ColourPicker";
import { animationPatch } from "../core/propertyEdits";
import { Section, TextInput } from "../fields";
import type { SectionProps } from "./sectionProps";

/** The condition and its colour. */
export function AnimationSection({ w, onChange }: SectionProps) {
  return (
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
  );
}
