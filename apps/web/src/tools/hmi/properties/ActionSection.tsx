// The Action section: what pressing a button or toggle does.
import { writesActions, type HmiScreen } from "@kirv/hmi";
import { writtenTag } from "../core/propertyEdits";
import { Choice, Section } from "../fields";
import type { SectionProps, TagProps } from "./sectionProps";

/** The tag it writes, the screen it goes to, or the alarms it acknowledges. */
export function ActionSection({
  w,
  onChange,
  controllerTags,
  screens,
}: SectionProps & Pick<TagProps, "controllerTags"> & { screens: readonly HmiScreen[] }) {
  const firstGoTo = (w.onPress ?? []).find((a) => a?.kind === "goToScreen");
  const acks = (w.onPress ?? []).some((a) => a?.kind === "ackAll");
  return (
    <Section title="Action">
      <Choice
        label="Writes"
        value={writtenTag(w) ?? ""}
        options={[["", "nothing"], ...controllerTags.map((t) => [t.name, t.name] as const)]}
        onChange={(name) => {
          const tag = controllerTags.find((t) => t.name === name);
          onChange(tag === undefined ? { onPress: [], onRelease: [] } : writesActions(w.kind, tag));
        }}
      />
      <Choice
        label="Or go to"
        value={firstGoTo?.kind === "goToScreen" ? firstGoTo.slug : ""}
        options={[["", "no"], ...screens.map((s) => [s.slug, s.name] as const)]}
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
  );
}
