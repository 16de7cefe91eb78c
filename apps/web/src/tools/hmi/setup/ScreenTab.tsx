// The Screen tab: the current screen's name, slug, size and background, and the home screen.
import { PANEL_PRESETS, clampPanelSize, type HmiScreen } from "@kirv/hmi";
import { ColourPicker } from "../ColourPicker";
import { slugText } from "../core/setupEdits";
import { Choice, NumberInput, TextInput } from "../fields";
import { Add, Note, currentScreen, type ScreenTabProps } from "./parts";

export function ScreenTab(props: ScreenTabProps) {
  const { doc, onChange } = props;
  const screen = currentScreen(props);
  if (screen === undefined) return <Note>This application has no screens.</Note>;
  const edit = (patch: Partial<HmiScreen>) =>
    onChange((a) => ({ ...a, screens: a.screens.map((s) => (s.id === screen.id ? { ...s, ...patch } : s)) }));
  const size = (patch: { width?: number; height?: number }) =>
    edit({ size: clampPanelSize({ ...screen.size, ...patch }) });
  return (
    <>
      <TextInput label="Name" value={screen.name} onChange={(name) => edit({ name })} />
      <TextInput label="Slug" value={screen.slug} onChange={(t) => edit({ slug: slugText(t) })} />
      <Note>What a navigation button names.</Note>
      <NumberInput label="Width" value={screen.size.width} onChange={(width) => size({ width })} />
      <NumberInput label="Height" value={screen.size.height} onChange={(height) => size({ height })} />
      <Choice
        label="Size"
        value=""
        options={[
          ["", "from a panel…"],
          ...PANEL_PRESETS.map((p) => [p.id, `${p.label} · ${p.size.width}×${p.size.height}`] as const),
        ]}
        onChange={(id) => {
          const p = PANEL_PRESETS.find((x) => x.id === id);
          if (p) edit({ size: p.size });
        }}
      />
      <Note>Changing this does not move what is already drawn.</Note>
      <ColourPicker
        label="Background"
        value={screen.background}
        allowTransparent={false}
        onChange={(background) => edit({ background })}
      />
      <div className="flex gap-1">
        {["#E8EAEC", "#DDE1E4", "#F2F4F5", "#2B3138"].map((c) => (
          <button
            key={c}
            type="button"
            aria-label={`Background ${c}`}
            aria-pressed={screen.background === c}
            className="h-5 w-7 rounded border border-ink-300"
            style={{ background: c }}
            onClick={() => edit({ background: c })}
          />
        ))}
      </div>
      <Note>ISA-101 asks for a quiet ground so deviation stands out.</Note>
      <Choice
        label="Home screen"
        value={doc.homeSlug}
        options={doc.screens.map((s) => [s.slug, s.name] as const)}
        onChange={(homeSlug) => onChange((a) => ({ ...a, homeSlug }))}
      />
      <Note>What the panel opens on.</Note>
      {doc.screens.length > 1 && (
        <Add
          label={`Delete this screen and its ${screen.widgets.length} objects`}
          onClick={() => onChange((a) => ({ ...a, screens: a.screens.filter((s) => s.id !== screen.id) }))}
        />
      )}
    </>
  );
}
