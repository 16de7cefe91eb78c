// Small L5X documents for reader tests.

export interface L5xRoutine {
  readonly name?: string;
  readonly type?: string;
  readonly rungs?: readonly (string | { readonly text: string; readonly comment?: string })[];
}

const cdata = (text: string) => `<![CDATA[${text}]]>`;

export function l5x(options: {
  readonly target?: string;
  readonly revision?: string;
  readonly tags?: readonly { readonly name?: string; readonly type?: string; readonly description?: string }[];
  readonly routines: readonly L5xRoutine[];
}): string {
  const attrs = [
    options.revision ? ` SchemaRevision="${options.revision}"` : "",
    options.target ? ` TargetName="${options.target}"` : "",
  ].join("");
  const tags = (options.tags ?? [])
    .map((t) => {
      const name = t.name === undefined ? "" : ` Name="${t.name}"`;
      const type = t.type === undefined ? "" : ` DataType="${t.type}"`;
      const description = t.description === undefined ? "" : `<Description>${cdata(t.description)}</Description>`;
      return `<Tag${name}${type} TagType="Base">${description}</Tag>`;
    })
    .join("\n");
  const routines = options.routines
    .map((r) => {
      const name = r.name === undefined ? "" : ` Name="${r.name}"`;
      const type = r.type === undefined ? "" : ` Type="${r.type}"`;
      const rungs = (r.rungs ?? [])
        .map((rung, i) => {
          const { text, comment } = typeof rung === "string" ? { text: rung, comment: undefined } : rung;
          const c = comment === undefined ? "" : `<Comment>${cdata(comment)}</Comment>`;
          return `<Rung Number="${i}" Type="N">${c}<Text>${cdata(text)}</Text></Rung>`;
        })
        .join("\n");
      return `<Routine${name}${type}><RLLContent>${rungs}</RLLContent></Routine>`;
    })
    .join("\n");
  return `<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<RSLogix5000Content${attrs} SoftwareRevision="33.00">
<Controller Name="C"><Tags>${tags}</Tags><Programs><Program Name="P"><Routines>${routines}</Routines></Program></Programs></Controller>
</RSLogix5000Content>`;
}

/** A one-routine export of rung texts, every tag it names declared as BOOL. */
export function l5xOfRungs(rungs: readonly string[], tags: readonly string[] = []): string {
  return l5x({
    target: "T",
    tags: tags.map((name) => ({ name, type: "BOOL" })),
    routines: [{ name: "Main", type: "RLL", rungs }],
  });
}
