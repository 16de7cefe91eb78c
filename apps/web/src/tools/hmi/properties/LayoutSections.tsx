// The Layout and Appearance sections: where the widget sits and how it is drawn.
import { type HmiWidget } from "@kirv/hmi";
import { ColourPicker } from "../ColourPicker";
import { Check, Choice, NumberInput, Section } from "../fields";
import type { SectionProps } from "./sectionProps";

/** Place, size, rotation, stacking, lock and hide. */
export function LayoutSection({ w, onChange }: SectionProps) {
  const r = w.rect;
  return (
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
  );
}

/** Fill, line, gradient, corners, opacity and shadow. */
export function AppearanceSection({ w, onChange }: SectionProps) {
  return (
    <Section title="Appearance" open>
      <ColourPicker label="Fill" value={w.fill ?? "#D8DCDF"} allowTransparent onChange={(fill) => onChange({ fill })} />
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
  );
}
