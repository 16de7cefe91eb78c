// The Tags tab: the HMI's own tags.
import { newTag, type HmiTag } from "@kirv/hmi";
import { tagNameText } from "../core/setupEdits";
import { Choice, NumberInput, TextInput } from "../fields";
import { Add, Note, Remove, replaceAt } from "./parts";

export function TagsTab({ tags, onChange }: { tags: readonly HmiTag[]; onChange: (tags: HmiTag[]) => void }) {
  const edit = (i: number, patch: Partial<HmiTag>) => onChange(replaceAt(tags, i, { ...tags[i]!, ...patch }));
  return (
    <>
      <Note>
        The HMI's own tags: setpoint buffers, screen state, recipe selection. Controller tags are not listed here
        because the HMI does not own them, it binds to the ladder program's table by name.
      </Note>
      <Add label="Add a tag" onClick={() => onChange([...tags, newTag(tags)])} />
      {tags.length === 0 && <Note>None yet.</Note>}
      {tags.map((t, i) => (
        <div key={i} className="space-y-1 rounded border border-ink-100 p-2">
          <div className="flex items-center gap-1">
            <div className="flex-1">
              <TextInput label="Name" value={t.name} onChange={(n) => edit(i, { name: tagNameText(n) })} />
            </div>
            <Remove label={`Delete ${t.name}`} onClick={() => onChange(tags.filter((_, j) => j !== i))} />
          </div>
          <Choice
            label="Type"
            value={t.type}
            options={[
              ["BOOL", "BOOL"],
              ["INT", "INT"],
            ]}
            onChange={(v) => edit(i, { type: v as HmiTag["type"] })}
          />
          <NumberInput label="Initial" value={t.value} onChange={(value) => edit(i, { value })} />
          <TextInput label="Comment" value={t.comment ?? ""} onChange={(comment) => edit(i, { comment })} />
        </div>
      ))}
    </>
  );
}
