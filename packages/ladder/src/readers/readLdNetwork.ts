// One PLCopen LD body read into rungs: every coil is a rung, found by walking the
// connections back from the coil towards the left rail. A join of several inputs
// splits the walk into parallel legs; a join inside a leg is not followed further.

import type { LadderElement, Rung } from "../model/program";
import { type ConversionNote, note } from "../convert/conversionNote";
import { childrenNamed, isNamed } from "./plcopenElements";
import { type XmlElementLike, descendants, trimmedText } from "./xmlDocument";

type LdKind = "contact" | "coil" | "block" | "leftPowerRail" | "rightPowerRail";

const ldKinds: readonly LdKind[] = ["contact", "coil", "block", "leftPowerRail", "rightPowerRail"];

interface LdEntry {
  readonly kind: LdKind;
  readonly element: LadderElement | undefined;
  readonly inputs: readonly string[];
}

/** Ids handed out while one file is read. */
export interface LdCounters {
  nextElementId(): string;
  nextRungId(): string;
}

interface Walk {
  readonly series: LadderElement[];
  readonly ends: readonly string[];
}

const timerBlocks = new Set(["TON", "TOF", "CTU", "CTD"]);

function inputsOf(el: XmlElementLike): string[] {
  return childrenNamed(el, "connectionPointIn").flatMap((point) =>
    childrenNamed(point, "connection").flatMap((c) => {
      const ref = c.getAttribute("refLocalId");
      return ref === null ? [] : [ref];
    }),
  );
}

function edgeOf(el: XmlElementLike): string | undefined {
  const edge = (el.getAttribute("edge") ?? "").toLowerCase();
  return edge === "rising" || edge === "falling" ? edge : undefined;
}

function toElement(
  kind: LdKind,
  el: XmlElementLike,
  where: string,
  notes: ConversionNote[],
  counters: LdCounters,
): LadderElement | undefined {
  switch (kind) {
    case "contact": {
      const tag = trimmedText(childrenNamed(el, "variable")[0]);
      const edge = edgeOf(el);
      if (edge) {
        notes.push(
          note(
            "manual",
            where,
            `The contact on ${tag || "an unnamed tag"} reacts to a ${edge} edge. It was read as a plain contact, which is not the same logic, so the rung needs checking.`,
          ),
        );
      }
      return { id: counters.nextElementId(), type: el.getAttribute("negated") === "true" ? "XIO" : "XIC", tag };
    }
    case "coil": {
      const tag = trimmedText(childrenNamed(el, "variable")[0]);
      const storage = (el.getAttribute("storage") ?? "").toLowerCase();
      if (el.getAttribute("negated") === "true") {
        notes.push(
          note(
            "manual",
            where,
            `A negated coil on ${tag || "an unnamed tag"} has no KIRV equivalent and was read as a plain coil. The output is inverted from the original.`,
          ),
        );
      }
      const edge = edgeOf(el);
      if (edge) {
        notes.push(
          note(
            "manual",
            where,
            `The coil on ${tag || "an unnamed tag"} reacts to a ${edge} edge. It was read as a plain coil, which is not the same logic, so the rung needs checking.`,
          ),
        );
      }
      const type = storage === "set" ? "OTL" : storage === "reset" ? "OTU" : "OTE";
      return { id: counters.nextElementId(), type, tag };
    }
    case "block": {
      const typeName = el.getAttribute("typeName") ?? "";
      const type = typeName.toUpperCase();
      if (timerBlocks.has(type)) {
        return { id: counters.nextElementId(), type, tag: el.getAttribute("instanceName") || typeName };
      }
      notes.push(
        note("manual", where, `The function block ${typeName || "?"} has no KIRV equivalent and was left out.`),
      );
      return undefined;
    }
    case "leftPowerRail":
    case "rightPowerRail":
      return undefined;
    default: {
      const unknown: never = kind;
      return unknown;
    }
  }
}

/** The contacts, coils, blocks and rails of an LD body, in document order. */
function ldElements(ld: XmlElementLike): { readonly kind: LdKind; readonly el: XmlElementLike }[] {
  return descendants(ld).flatMap((el) => {
    const kind = ldKinds.find((k) => isNamed(el, k));
    return kind === undefined ? [] : [{ kind, el }];
  });
}

/** Reads one LD body; `where` is the pou's name. */
export function readLdNetwork(
  ld: XmlElementLike,
  where: string,
  notes: ConversionNote[],
  counters: LdCounters,
): Rung[] {
  const index = new Map<string, LdEntry>();
  const coils: { readonly id: string | null; readonly entry: LdEntry }[] = [];
  for (const { kind, el } of ldElements(ld)) {
    const entry: LdEntry = { kind, element: toElement(kind, el, where, notes, counters), inputs: inputsOf(el) };
    const id = el.getAttribute("localId");
    if (id !== null) index.set(id, entry);
    if (kind === "coil") coils.push({ id, entry });
  }

  const rungs: Rung[] = [];
  for (const coil of coils) {
    const said = new Set<string>();
    const say = (message: string): void => {
      if (said.has(message)) return;
      said.add(message);
      notes.push(note("manual", where, message));
    };
    const coilTag = coil.entry.element?.tag || "an unnamed tag";

    /** Follows single connections back, marking what it passes; stops at the rail, a join or a repeat. */
    const walk = (inputs: readonly string[], visited: Set<string>): Walk => {
      const series: LadderElement[] = [];
      let current = inputs;
      while (current.length === 1) {
        const id = current[0] as string;
        const entry = index.get(id);
        if (entry === undefined) {
          say(
            `Part of the logic feeding the coil on ${coilTag} is not something KIRV reads, so it was left out and the rung needs checking.`,
          );
          break;
        }
        if (visited.has(id) || entry.kind === "leftPowerRail") break;
        visited.add(id);
        if (entry.element) {
          series.unshift(entry.element);
          if (entry.kind === "block") {
            say(
              `The ${entry.element.type} block ${entry.element.tag} sits in the logic feeding the coil on ${coilTag}. It was read as a condition, where it neither times nor counts, and what feeds it was not read, so the rung needs checking.`,
            );
          }
        }
        current = entry.inputs;
      }
      return { series, ends: current.length > 1 ? current : [] };
    };

    const visited = new Set<string>(coil.id === null ? [] : [coil.id]);
    const main = walk(coil.entry.inputs, visited);
    const legs: LadderElement[][] = [];
    for (const input of main.ends) {
      const leg = walk([input], new Set(visited));
      if (leg.ends.length > 0) {
        say(
          "A branch inside a branch was read as flat parallel legs, which is not the same logic. This rung needs checking.",
        );
      }
      if (leg.series.length > 0) legs.push(leg.series);
    }
    if (legs.length > 0 && legs.length < main.ends.length) {
      say(
        `A branch feeding the coil on ${coilTag} has a leg with no contacts in it, a wire that always conducts. The leg was left out, so the branch no longer always conducts and the rung needs checking.`,
      );
    }
    const branches = legs.length > 0 ? legs.map((leg) => [...leg, ...main.series]) : [main.series];
    rungs.push({ id: counters.nextRungId(), branches, outputs: coil.entry.element ? [coil.entry.element] : [] });
  }
  return rungs;
}
