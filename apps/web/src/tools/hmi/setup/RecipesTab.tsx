// The Recipes tab: named sets of values written to tags on demand.
import { newRecipe, type HmiApplication } from "@kirv/hmi";
import { useState } from "react";
import type { LadderTag } from "@kirv/ladder";
import { captureLine } from "../core/setupEdits";
import { NumberInput, TextInput } from "../fields";
import { Add, Note, replaceAt, type Change } from "./parts";

export function RecipesTab(props: { doc: HmiApplication; controllerTags: readonly LadderTag[]; onChange: Change }) {
  const { doc, onChange } = props;
  const [selected, setSelected] = useState<string | null>(doc.recipes[0]?.id ?? null);
  const recipe = doc.recipes.find((r) => r.id === selected);
  const numeric = props.controllerTags.filter((t) => t.type === "INT" || t.type === "TIMER" || t.type === "COUNTER");
  const edit = (patch: object) =>
    onChange((a) => ({ ...a, recipes: a.recipes.map((r) => (r.id === selected ? { ...r, ...patch } : r)) }));
  return (
    <>
      <Note>
        A named set of values written to tags on demand. This is the laminated card beside the panel, with a version and
        a record of what it contains.
      </Note>
      <div className="flex flex-wrap gap-1">
        {doc.recipes.map((r) => (
          <Add key={r.id} label={`${r.name} (${r.values.length})`} onClick={() => setSelected(r.id)} />
        ))}
        <Add
          label="New recipe"
          onClick={() => {
            const r = newRecipe(doc);
            onChange((a) => ({ ...a, recipes: [...a.recipes, r] }));
            setSelected(r.id);
          }}
        />
      </div>
      {doc.recipes.length === 0 && <Note>No recipes yet. A machine that makes one product does not need any.</Note>}
      {recipe && (
        <div className="space-y-1 rounded border border-ink-100 p-2">
          <TextInput label="Name" value={recipe.name} onChange={(name) => edit({ name })} />
          <TextInput
            label="Note"
            value={recipe.note ?? ""}
            placeholder="Product code, customer, whatever identifies it"
            onChange={(note) => edit({ note })}
          />
          <div className="flex gap-1">
            <Add
              label="Delete"
              onClick={() => {
                onChange((a) => ({ ...a, recipes: a.recipes.filter((r) => r.id !== recipe.id) }));
                setSelected(doc.recipes.find((r) => r.id !== recipe.id)?.id ?? null);
              }}
            />
            <Add
              label="Capture from live tags"
              disabled={numeric.length === 0}
              onClick={() =>
                edit({
                  values: numeric.map((t) => ({
                    target: { source: "plc", tag: t.name },
                    value: t.type === "INT" ? t.value : (t.preset ?? 0),
                  })),
                  updated: new Date().toISOString(),
                })
              }
            />
          </div>
          <Note>{captureLine(numeric.length, recipe.updated, (iso) => new Date(iso).toLocaleString())}</Note>
          {recipe.values.length === 0 && (
            <Note>No values yet. Capture from the live tags, or add them one at a time below.</Note>
          )}
          {recipe.values.map((v, k) => (
            <div key={`${v.target.tag}-${k}`} className="flex items-center gap-1">
              <div className="flex-1">
                <NumberInput
                  label={v.target.tag}
                  value={v.value}
                  onChange={(value) => edit({ values: replaceAt(recipe.values, k, { ...v, value }) })}
                />
              </div>
              <button
                type="button"
                className="text-xs text-danger"
                aria-label={`Remove ${v.target.tag}`}
                onClick={() => edit({ values: recipe.values.filter((_, j) => j !== k) })}
              >
                Remove
              </button>
            </div>
          ))}
        </div>
      )}
      <Note>
        To load one on the panel, put a button on a screen and give it a Load recipe action. Loading writes every value
        in the set to its tag in one go.
      </Note>
    </>
  );
}
