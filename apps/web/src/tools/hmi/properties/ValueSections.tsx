// The Value and Format sections: what the widget shows and how its number reads.
import { bindingChoice, bindingFor } from "../core/propertyEdits";
import { Choice, NumberInput, Section, TextInput } from "../fields";
import type { SectionProps, TagProps } from "./sectionProps";

/** The tag or expression the widget shows. */
export function ValueSection({ w, onChange, controllerTags, hmiTags }: SectionProps & TagProps) {
  return (
    <Section title="Value">
      <Choice
        label="Tag or expression"
        value={bindingChoice(w.value)}
        options={[
          ["", "not bound"],
          ...controllerTags.map((t) => [`plc:${t.name}`, t.name] as const),
          ...hmiTags.map((t) => [`hmi:${t.name}`, `${t.name} (HMI)`] as const),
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
  );
}

/** Range, decimals and units. */
export function FormatSection({ w, onChange }: SectionProps) {
  return (
    <Section title="Format">
      <NumberInput label="Min" value={w.min ?? 0} onChange={(min) => onChange({ min })} />
      <NumberInput label="Max" value={w.max ?? 100} onChange={(max) => onChange({ max })} />
      <NumberInput label="Decimals" min={0} value={w.decimals ?? 0} onChange={(decimals) => onChange({ decimals })} />
      <TextInput label="Units" value={w.units ?? ""} onChange={(units) => onChange({ units })} />
    </Section>
  );
}
