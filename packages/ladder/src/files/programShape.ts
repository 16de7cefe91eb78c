// The shape check every imported program passes. It looks as deep as the scan
// engine, the converter and the editor read, so a program that passes can be run,
// converted and drawn without failing; anything else is refused with a sentence.

const notReadable = "The program in that file is not readable.";
const badNetwork = "One of the networks in that file has contents KIRV cannot read.";
const badRoutine = "One of the routines in that file is not readable.";

/** Deeper than any drawn rung needs; also keeps the recursive walks of a tree shallow. */
const maxTreeDepth = 64;

type Json = Record<string, unknown>;

function isObject(value: unknown): value is Json {
  return value !== null && typeof value === "object" && !Array.isArray(value);
}

function present(value: unknown): boolean {
  return value !== undefined && value !== null;
}

function optional(value: unknown, kind: "string" | "number" | "boolean"): boolean {
  if (value === undefined) return true;
  if (kind === "number") return typeof value === "number" && Number.isFinite(value);
  return typeof value === kind;
}

function isElement(value: unknown): boolean {
  return (
    isObject(value) &&
    typeof value.type === "string" &&
    optional(value.id, "string") &&
    optional(value.tag, "string") &&
    optional(value.preset, "number") &&
    optional(value.operand, "string") &&
    optional(value.dest, "string")
  );
}

function isLogicNode(value: unknown, depth: number): boolean {
  if (depth > maxTreeDepth || !isObject(value) || !optional(value.id, "string")) return false;
  switch (value.kind) {
    case "el":
      return isElement(value);
    case "series":
    case "parallel":
      return Array.isArray(value.children) && value.children.every((child) => isLogicNode(child, depth + 1));
    default:
      return false;
  }
}

function isReadableRung(rung: Json): boolean {
  if (!optional(rung.id, "string") || !optional(rung.comment, "string")) return false;
  if (present(rung.outputs) && !(Array.isArray(rung.outputs) && rung.outputs.every(isElement))) return false;
  if (present(rung.branches)) {
    if (!Array.isArray(rung.branches)) return false;
    if (!rung.branches.every((leg) => Array.isArray(leg) && leg.every(isElement))) return false;
  }
  return !present(rung.logic) || isLogicNode(rung.logic, 0);
}

function isReadableTag(tag: Json): boolean {
  return (
    optional(tag.type, "string") &&
    optional(tag.value, "number") &&
    optional(tag.address, "string") &&
    optional(tag.device, "string") &&
    optional(tag.comment, "string") &&
    optional(tag.preset, "number") &&
    optional(tag.acc, "number") &&
    optional(tag.isInput, "boolean") &&
    optional(tag.isOutput, "boolean") &&
    optional(tag.dn, "boolean") &&
    optional(tag.tt, "boolean") &&
    optional(tag.en, "boolean") &&
    optional(tag.lastRung, "boolean")
  );
}

/** An error text for a program that cannot be imported, or undefined when it can. */
export function checkProgramShape(program: unknown): string | undefined {
  if (!isObject(program)) return notReadable;
  const routines = program.routines;
  const hasRoutines = Array.isArray(routines) && routines.length > 0;
  if (!hasRoutines && !Array.isArray(program.rungs)) return "That file has no networks in it.";
  const tags = program.tags;
  if (!Array.isArray(tags)) return "That file has no tag table in it.";
  for (const tag of tags) {
    if (!isObject(tag) || typeof tag.name !== "string" || tag.name === "")
      return "One of the tags in that file has no name.";
  }
  const rungLists: unknown[] = hasRoutines
    ? (routines as unknown[]).map((routine) => (isObject(routine) ? routine.rungs : undefined))
    : [program.rungs];
  const rungs = rungLists.flatMap((list) => (Array.isArray(list) ? (list as unknown[]) : []));
  for (const rung of rungs) {
    if (!isObject(rung) || !(Array.isArray(rung.outputs) || present(rung.logic) || present(rung.branches))) {
      return "One of the networks in that file is missing its contents.";
    }
  }

  if (!optional(program.name, "string")) return notReadable;
  if (
    present(program.scanMs) &&
    !(typeof program.scanMs === "number" && Number.isFinite(program.scanMs) && program.scanMs > 0)
  ) {
    return notReadable;
  }
  if (present(routines) && !Array.isArray(routines)) return badRoutine;
  if (hasRoutines) {
    for (const routine of routines as unknown[]) {
      if (!isObject(routine) || typeof routine.name !== "string" || !optional(routine.id, "string")) return badRoutine;
      if (present(routine.rungs) && !Array.isArray(routine.rungs)) return badRoutine;
    }
  }
  if (!hasRoutines || Array.isArray(program.rungs)) {
    for (const rung of Array.isArray(program.rungs) ? program.rungs : []) {
      if (!isObject(rung) || !isReadableRung(rung)) return badNetwork;
    }
  }
  for (const tag of tags as Json[]) {
    if (!isReadableTag(tag)) return `The tag "${String(tag.name)}" in that file is not readable.`;
  }
  for (const rung of rungs as Json[]) if (!isReadableRung(rung)) return badNetwork;
  return undefined;
}
