// The Setup drawer: the application-wide editors. Every edit is one undo step.
import {
  ALARM_CONDITIONS,
  ALARM_PRIORITIES,
  PANEL_PRESETS,
  PROTOCOLS,
  ROLES,
  clampPanelSize,
  conditionInfo,
  newAlarm,
  newFaceplate,
  newRecipe,
  newTag,
  newTrend,
  type AlarmDef,
  type HmiApplication,
  type HmiScreen,
  type HmiTag,
  type Protocol,
  type TrendDef,
} from "@kirv/hmi";
import { useState, type ReactNode } from "react";
import type { LadderTag } from "@kirv/ladder";
import { BulkAlarmsPanel } from "./BulkAlarmsPanel";
import { ColourPicker } from "./ColourPicker";
import { TrendPens, type PenTag } from "./TrendPens";
import {
  captureFaceplate,
  chooseProtocol,
  captureLine,
  intervalOr,
  pollOr,
  timeoutOr,
  samplesHeld,
  slugText,
  spanOr,
  tagNameText,
} from "./core/setupEdits";
import { Choice, NumberInput, TextInput } from "./fields";

export const SETUP_TABS = [
  "screen",
  "tags",
  "alarms",
  "trends",
  "recipes",
  "faceplates",
  "security",
  "connection",
] as const;
export type SetupTab = (typeof SETUP_TABS)[number];

export interface SetupDrawerProps {
  readonly doc: HmiApplication;
  readonly controllerTags: readonly LadderTag[];
  readonly screenId: string | null;
  readonly tab: SetupTab;
  readonly onTab: (tab: SetupTab) => void;
  readonly onChange: (change: (app: HmiApplication) => HmiApplication) => void;
  readonly onClose: () => void;
}

const cap = (t: string) => t.charAt(0).toUpperCase() + t.slice(1);
const Note = ({ children }: { children: ReactNode }) => <p className="text-xs text-ink-500">{children}</p>;
const Add = ({ label, onClick, disabled }: { label: string; onClick: () => void; disabled?: boolean }) => (
  <button
    type="button"
    disabled={disabled}
    className="rounded border border-ink-200 px-2 py-0.5 text-xs disabled:opacity-50"
    onClick={onClick}
  >
    {label}
  </button>
);
const Remove = ({ label, onClick }: { label: string; onClick: () => void }) => (
  <button type="button" aria-label={label} className="text-xs text-danger" onClick={onClick}>
    ✕
  </button>
);

/** The options with the current value first when they lack it, so a chooser never shows another. */
function withCurrent(
  options: ReadonlyArray<readonly [string, string]>,
  value: string,
  label: string,
): ReadonlyArray<readonly [string, string]> {
  return options.some(([v]) => v === value) ? options : [[value, label], ...options];
}

function replaceAt<T>(list: readonly T[], i: number, item: T): T[] {
  return list.map((x, j) => (j === i ? item : x));
}

export function SetupDrawer(props: SetupDrawerProps) {
  const { doc, tab, onChange } = props;
  return (
    <div className="fixed inset-0 z-40 flex" onPointerDown={props.onClose}>
      <div className="flex-1" />
      <aside
        aria-label="Setup"
        className="flex h-full w-[420px] flex-col border-l border-ink-200 bg-white shadow-xl"
        onPointerDown={(e) => e.stopPropagation()}
      >
        <header className="flex items-center justify-between border-b border-ink-100 px-3 py-2">
          <h2 className="text-sm font-semibold">Setup</h2>
          <button type="button" className="text-xs" onClick={props.onClose}>
            Close
          </button>
        </header>
        <nav className="flex flex-wrap gap-1 border-b border-ink-100 px-2 py-1" role="tablist">
          {SETUP_TABS.map((t) => (
            <button
              key={t}
              role="tab"
              aria-selected={t === tab}
              className={`rounded px-2 py-0.5 text-xs ${t === tab ? "bg-ink-900 text-white" : "text-ink-700"}`}
              onClick={() => props.onTab(t)}
            >
              {t}
            </button>
          ))}
        </nav>
        <div className="flex-1 space-y-2 overflow-auto p-3">
          {tab === "screen" && <ScreenTab doc={doc} screenId={props.screenId} onChange={onChange} />}
          {tab === "tags" && <TagsTab tags={doc.tags} onChange={(tags) => onChange((a) => ({ ...a, tags }))} />}
          {tab === "alarms" && (
            <AlarmsTab
              doc={doc}
              controllerTags={props.controllerTags.map((t) => t.name)}
              ladderTags={props.controllerTags}
              onChange={onChange}
            />
          )}
          {tab === "trends" && <TrendsTab doc={doc} penTags={props.controllerTags} onChange={onChange} />}
          {tab === "recipes" && <RecipesTab doc={doc} controllerTags={props.controllerTags} onChange={onChange} />}
          {tab === "faceplates" && <FaceplatesTab doc={doc} screenId={props.screenId} onChange={onChange} />}
          {tab === "security" && <SecurityTab doc={doc} onChange={onChange} />}
          {tab === "connection" && <ConnectionTab doc={doc} onChange={onChange} />}
        </div>
      </aside>
    </div>
  );
}

type Change = (change: (app: HmiApplication) => HmiApplication) => void;

function ScreenTab({ doc, screenId, onChange }: { doc: HmiApplication; screenId: string | null; onChange: Change }) {
  const screen = doc.screens.find((s) => s.id === screenId);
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

function TagsTab({ tags, onChange }: { tags: readonly HmiTag[]; onChange: (tags: HmiTag[]) => void }) {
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

interface TagListProps {
  readonly doc: HmiApplication;
  readonly controllerTags: readonly string[];
  readonly onChange: Change;
}

const PRIORITY_HINTS: Record<string, string> = {
  critical: "Act now or something is damaged or hurt.",
  high: "Act within minutes.",
  medium: "Act this shift.",
  low: "Note it.",
  journal: "Recorded, never announced.",
};

function AlarmsTab({ doc, controllerTags, ladderTags, onChange }: TagListProps & { ladderTags: readonly LadderTag[] }) {
  const [bulk, setBulk] = useState(false);
  const edit = (i: number, patch: Partial<AlarmDef>) =>
    onChange((a) => ({ ...a, alarms: replaceAt(a.alarms, i, { ...a.alarms[i]!, ...patch }) }));
  const targets = [
    ...controllerTags.map((t) => [`plc:${t}`, t] as const),
    ...doc.tags.map((t) => [`hmi:${t.name}`, `${t.name} (HMI)`] as const),
  ];
  return (
    <>
      <Note>
        Alarms are defined on tags, which is how Ignition and FactoryTalk do it and for the same reason: a list kept
        beside the tag table drifts from it.
      </Note>
      <div className="flex gap-1">
        <Add label="Make alarms in bulk" onClick={() => setBulk(!bulk)} />
        <Add
          label="Add an alarm"
          onClick={() => onChange((a) => ({ ...a, alarms: [...a.alarms, newAlarm(a, controllerTags[0])] }))}
        />
      </div>
      {bulk && (
        <BulkAlarmsPanel
          tags={ladderTags}
          existing={doc.alarms}
          onCreate={(made) => onChange((a) => ({ ...a, alarms: [...a.alarms, ...made] }))}
          onClose={() => setBulk(false)}
        />
      )}
      {doc.alarms.length === 0 && <Note>None yet.</Note>}
      {doc.alarms.map((al, i) => (
        <div key={al.id} className="space-y-1 rounded border border-ink-100 p-2" data-testid="alarm-card">
          <div className="flex items-center gap-1">
            <input
              aria-label="Alarm message"
              className="flex-1 rounded border border-ink-200 px-1 text-xs"
              placeholder="What the operator sees"
              value={al.message}
              onChange={(e) => edit(i, { message: e.target.value })}
            />
            <label className="text-xs">
              <input type="checkbox" checked={al.enabled} onChange={(e) => edit(i, { enabled: e.target.checked })} /> on
            </label>
            <Remove
              label="Delete alarm"
              onClick={() => onChange((a) => ({ ...a, alarms: a.alarms.filter((x) => x.id !== al.id) }))}
            />
          </div>
          <Choice
            label="Tag"
            value={`${al.target.source}:${al.target.tag}`}
            options={withCurrent(targets, `${al.target.source}:${al.target.tag}`, al.target.tag || "no tag")}
            onChange={(v) => {
              const [source, ...rest] = v.split(":");
              edit(i, { target: { source: source === "hmi" ? "hmi" : "plc", tag: rest.join(":") } });
            }}
          />
          <Choice
            label="Condition"
            value={al.condition}
            options={ALARM_CONDITIONS.map((c) => [c.condition, c.label] as const)}
            onChange={(v) => edit(i, { condition: v as AlarmDef["condition"] })}
          />
          <Choice
            label="Priority"
            value={al.priority}
            options={ALARM_PRIORITIES.map((p) => [p, cap(p)] as const)}
            onChange={(v) => edit(i, { priority: v as AlarmDef["priority"] })}
          />
          {conditionInfo(al.condition)?.needsLimit && (
            <>
              <NumberInput label="Limit" value={al.setpoint ?? 0} onChange={(setpoint) => edit(i, { setpoint })} />
              <NumberInput
                label="Deadband"
                min={0}
                value={al.deadband ?? 0}
                onChange={(deadband) => edit(i, { deadband })}
              />
              <Note>Stops it chattering on the limit.</Note>
            </>
          )}
          {!conditionInfo(al.condition)?.needsLimit && (
            <Choice
              label="Alarms when"
              value={al.trueIsAlarm === false ? "0" : "1"}
              options={[
                ["1", "the bit is 1"],
                ["0", "the bit is 0"],
              ]}
              onChange={(v) => edit(i, { trueIsAlarm: v === "1" })}
            />
          )}
          <NumberInput label="On delay" min={0} value={al.onDelay ?? 0} onChange={(onDelay) => edit(i, { onDelay })} />
          <Note>Seconds it must hold.</Note>
          <TextInput
            label="Response"
            value={al.response ?? ""}
            placeholder="Close the inlet valve and check the level transmitter."
            onChange={(response) => edit(i, { response })}
          />
          <Note>ISA-18.2 asks what the operator should actually do.</Note>
          <Note>
            {conditionInfo(al.condition)?.hint} {PRIORITY_HINTS[al.priority]}
          </Note>
        </div>
      ))}
    </>
  );
}

function TrendsTab({ doc, penTags, onChange }: { doc: HmiApplication; penTags: readonly PenTag[]; onChange: Change }) {
  const edit = (i: number, patch: Partial<TrendDef>) =>
    onChange((a) => ({ ...a, trends: replaceAt(a.trends, i, { ...a.trends[i]!, ...patch }) }));
  return (
    <>
      <Add label="Add a trend" onClick={() => onChange((a) => ({ ...a, trends: [...a.trends, newTrend(a)] }))} />
      {doc.trends.length === 0 && <Note>None yet.</Note>}
      {doc.trends.map((t, i) => (
        <div key={t.id} className="space-y-1 rounded border border-ink-100 p-2">
          <div className="flex items-center gap-1">
            <div className="flex-1">
              <TextInput label="Name" value={t.name} onChange={(name) => edit(i, { name })} />
            </div>
            <Remove
              label="Delete trend"
              onClick={() => onChange((a) => ({ ...a, trends: a.trends.filter((x) => x.id !== t.id) }))}
            />
          </div>
          <NumberInput label="Span" value={t.span} onChange={(n) => edit(i, { span: spanOr(n) })} />
          <Note>Seconds of history held.</Note>
          <NumberInput label="Interval" value={t.interval} onChange={(n) => edit(i, { interval: intervalOr(n) })} />
          <Note>Milliseconds between samples.</Note>
          <Note>
            {samplesHeld(t.span, t.interval)} samples held. Sampling faster than the eye can use costs memory and buys
            nothing.
          </Note>
          <TrendPens trend={t} controllerTags={penTags} onChange={(pens) => edit(i, { pens })} />
        </div>
      ))}
    </>
  );
}

function RecipesTab(props: {
  doc: HmiApplication;
  controllerTags: SetupDrawerProps["controllerTags"];
  onChange: Change;
}) {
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

function FaceplatesTab({
  doc,
  screenId,
  onChange,
}: {
  doc: HmiApplication;
  screenId: string | null;
  onChange: Change;
}) {
  const screen = doc.screens.find((s) => s.id === screenId);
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

function SecurityTab({ doc, onChange }: { doc: HmiApplication; onChange: Change }) {
  const guarded = doc.screens.flatMap((s) => s.widgets).filter((w) => w.requiresRole !== undefined);
  return (
    <>
      <Note>
        Four levels, because an HMI's security exists to stop the wrong action rather than to model an organisation, and
        a scheme an operator cannot explain becomes a single shared login.
      </Note>
      <Choice
        label="Acting as"
        value={doc.role}
        options={ROLES.map((r) => [r, cap(r)] as const)}
        onChange={(v) => onChange((a) => ({ ...a, role: v as HmiApplication["role"] }))}
      />
      <Note>
        This is a design and demonstration setting, not a credential. Nothing here authenticates anybody, and switching
        role needs no password. It exists so a screen can be built and reviewed against what each role may touch, and so
        the requirement can be handed over.
      </Note>
      {guarded.length === 0 && (
        <Note>None. Set one on a control in Properties, and anybody below that role sees it greyed.</Note>
      )}
      {guarded.map((w) => (
        <div key={w.id} className="text-xs">
          {w.kind} · {w.name ?? w.text ?? w.id} · {w.requiresRole}
        </div>
      ))}
    </>
  );
}

function ConnectionTab({ doc, onChange }: { doc: HmiApplication; onChange: Change }) {
  const c = doc.connection;
  const info = PROTOCOLS.find((p) => p.protocol === c.protocol);
  const edit = (patch: object) => onChange((a) => ({ ...a, connection: { ...a.connection, ...patch } }));
  return (
    <>
      <Note>
        Configured and exported, never dialled. KIRV does not open sockets to plant equipment: Run is driven by this
        project's ladder program, which is what makes a screen testable at a desk. These settings exist because the
        design has to be recorded and handed over, and because a screen built against the wrong word order is a
        commissioning day nobody enjoys.
      </Note>
      <Choice
        label="Protocol"
        value={c.protocol}
        options={PROTOCOLS.map((p) => [p.protocol, p.label] as const)}
        onChange={(v) => onChange((a) => ({ ...a, connection: chooseProtocol(a.connection, v as Protocol) }))}
      />
      {info && <Note>{info.hint}</Note>}
      {c.protocol !== "simulated" && (
        <>
          <TextInput
            label="Endpoint"
            value={c.endpoint ?? ""}
            placeholder={c.protocol === "opcua" ? "opc.tcp://10.0.0.5:4840" : "10.0.0.5"}
            onChange={(endpoint) => edit({ endpoint })}
          />
          <NumberInput label="Port" value={c.port ?? info?.defaultPort ?? 0} onChange={(port) => edit({ port })} />
        </>
      )}
      {c.protocol === "s7" && (
        <>
          <NumberInput label="Rack" value={c.rack ?? 0} onChange={(rack) => edit({ rack })} />
          <NumberInput label="Slot" value={c.slot ?? 1} onChange={(slot) => edit({ slot })} />
          <Note>1 on an S7-1200/1500, 2 on most S7-300/400.</Note>
        </>
      )}
      {c.protocol === "modbus-tcp" && (
        <>
          <NumberInput label="Unit id" value={c.unitId ?? 1} onChange={(unitId) => edit({ unitId })} />
          <Choice
            label="Word order"
            value={c.wordOrder ?? "big"}
            options={[
              ["big", "Big endian (high word first)"],
              ["little", "Little endian (low word first)"],
            ]}
            onChange={(wordOrder) => edit({ wordOrder })}
          />
          <Note>Modbus carries no types, so this has to be stated rather than guessed.</Note>
        </>
      )}
      {c.protocol === "ethernet-ip" && (
        <>
          <TextInput label="CIP path" value={c.path ?? ""} onChange={(path) => edit({ path })} />
          <Note>Backplane, slot. 1,0 reaches a controller in slot 0.</Note>
        </>
      )}
      <NumberInput label="Poll" value={c.pollMs} onChange={(n) => edit({ pollMs: pollOr(n) })} />
      <Note>Milliseconds between reads.</Note>
      <NumberInput label="Timeout" value={c.timeoutMs} onChange={(n) => edit({ timeoutMs: timeoutOr(n) })} />
      <Note>Before a read is called failed.</Note>
    </>
  );
}
