// The Faceplates tab: screens captured as faceplates with their parameters.
import { newFaceplate } from "@kirv/hmi";
import { captureFaceplate } from "../core/setupEdits";
import { TextInput } from "../fields";
import { Add, Note, Remove, replaceAt, currentScreen, type ScreenTabProps } from "./parts";

export function FaceplatesTab(props: ScreenTabProps) {
  const { doc, onChange } = props;
  const screen = currentScreen(props);
  return (
    <>
      <Note>
        Draw a valve once and place it forty times. Write {"{{Tag}}"} where a tag name goes in the definition, and each
        instance supplies its own. Changing the definition changes every instance, which is the whole point.
      </Note>
      <Add
        label="Capture this screen as a faceplate"
        disabled={screen === undefined || screen.widgets.length === 0}
        onClick={() =>
          screen &&
          onChange((a) => ({ ...a, faceplates: [...a.faceplates, captureFaceplate(screen, newFaceplate(a))] }))
        }
      />
      {doc.faceplates.map((f, i) => (
        <div key={f.id} className="space-y-1 rounded border border-ink-100 p-2">
          <div className="flex items-center gap-1">
            <div className="flex-1">
              <TextInput
                label="Name"
                value={f.name}
                onChange={(name) => onChange((a) => ({ ...a, faceplates: replaceAt(a.faceplates, i, { ...f, name }) }))}
              />
            </div>
            <Remove
              label="Delete faceplate"
              onClick={() => onChange((a) => ({ ...a, faceplates: a.faceplates.filter((x) => x.id !== f.id) }))}
            />
          </div>
          <Note>
            {f.widgets.length} objects · {f.size.width}×{f.size.height}
          </Note>
          <Note>
            {f.params.length === 0
              ? "No parameters. Put {{Tag}} in a binding and capture again."
              : f.params.map((p) => p.name).join(", ")}
          </Note>
        </div>
      ))}
    </>
  );
}
