// Small PLCopen TC6 documents for reader tests.

export const tc6 = "http://www.plcopen.org/xml/tc6_0201";

export type LdPart =
  | { readonly kind: "rail"; readonly id: number }
  | {
      readonly kind: "contact";
      readonly id: number;
      readonly tag: string;
      readonly from: readonly number[];
      readonly negated?: boolean;
      readonly edge?: string;
    }
  | {
      readonly kind: "coil";
      readonly id: number;
      readonly tag?: string;
      readonly from: readonly number[];
      readonly negated?: boolean;
      readonly storage?: string;
    }
  | {
      readonly kind: "block";
      readonly id: number;
      readonly type: string;
      readonly instance?: string;
      readonly from?: readonly number[];
    }
  | { readonly kind: "inVariable"; readonly id: number; readonly expression: string };

const inputs = (from: readonly number[]) =>
  `<connectionPointIn>${from.map((id) => `<connection refLocalId="${id}"/>`).join("")}</connectionPointIn>`;

export function ldBody(parts: readonly LdPart[]): string {
  return parts
    .map((p) => {
      switch (p.kind) {
        case "rail":
          return `<leftPowerRail localId="${p.id}"><connectionPointOut formalParameter="none"/></leftPowerRail>`;
        case "contact":
          return `<contact localId="${p.id}"${p.negated ? ' negated="true"' : ""}${p.edge ? ` edge="${p.edge}"` : ""}>${inputs(p.from)}<connectionPointOut/><variable> ${p.tag} </variable></contact>`;
        case "coil":
          return `<coil localId="${p.id}"${p.negated ? ' negated="true"' : ""}${p.storage ? ` storage="${p.storage}"` : ""}>${inputs(p.from)}<connectionPointOut/>${p.tag === undefined ? "" : `<variable>${p.tag}</variable>`}</coil>`;
        case "block":
          return `<block localId="${p.id}" typeName="${p.type}"${p.instance ? ` instanceName="${p.instance}"` : ""}><inputVariables><variable formalParameter="IN">${inputs(p.from ?? [])}</variable></inputVariables><outputVariables><variable formalParameter="Q"><connectionPointOut/></variable></outputVariables></block>`;
        case "inVariable":
          return `<inVariable localId="${p.id}"><connectionPointOut/><expression>${p.expression}</expression></inVariable>`;
      }
    })
    .join("\n");
}

export interface Pou {
  readonly name?: string;
  readonly variables?: readonly { readonly name: string; readonly type: string; readonly doc?: string }[];
  readonly body: string;
}

const typeXml = (type: string) =>
  /^[A-Z]+$/.test(type) && !["TON", "TOF", "TP", "CTU", "CTD", "CTUD"].includes(type)
    ? `<${type}/>`
    : `<derived name="${type}"/>`;

export function plcopen(options: {
  readonly namespace?: string;
  readonly name?: string;
  readonly product?: string;
  readonly extra?: string;
  readonly pous: readonly Pou[];
}): string {
  const ns = options.namespace ?? tc6;
  const pous = options.pous
    .map((pou) => {
      const vars = (pou.variables ?? [])
        .map(
          (v) =>
            `<variable name="${v.name}"><type>${typeXml(v.type)}</type>${v.doc ? `<documentation><xhtml xmlns="http://www.w3.org/1999/xhtml"> ${v.doc} </xhtml></documentation>` : ""}</variable>`,
        )
        .join("");
      return `<pou${pou.name ? ` name="${pou.name}"` : ""} pouType="program"><interface><localVars>${vars}</localVars></interface><body>${pou.body}</body></pou>`;
    })
    .join("\n");
  return `<?xml version="1.0" encoding="utf-8"?>
<project xmlns="${ns}">
<fileHeader companyName="x"${options.product ? ` productName="${options.product}"` : ""} creationDateTime="2024-01-01T00:00:00"/>
<contentHeader${options.name ? ` name="${options.name}"` : ""}><coordinateInfo/></contentHeader>
<types><dataTypes/><pous>${pous}</pous></types>${options.extra ?? ""}
</project>`;
}

export const ld = (parts: readonly LdPart[]) => `<LD>${ldBody(parts)}</LD>`;
