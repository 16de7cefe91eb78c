// The identifiers of one program's Structured Text. IEC names are case-insensitive and
// share one space with the keywords, the types and the program names, so every routine
// and tag gets an identifier of its own: the first comer keeps its plain identifier,
// later ones get "_2", "_3", … .

import type { LadderProgram, LadderTag } from "../model/program";
import { routinesOf } from "../model/routines";
import { stIdentifier } from "./names";

/** Words an IEC compiler reserves: keywords, elementary types and the standard blocks. */
const reserved: ReadonlySet<string> = new Set(
  (
    "ACTION AND ANY ARRAY AT BY CASE CONFIGURATION CONSTANT DO ELSE ELSIF END_ACTION END_CASE " +
    "END_CONFIGURATION END_FOR END_FUNCTION END_FUNCTION_BLOCK END_IF END_PROGRAM END_REPEAT " +
    "END_RESOURCE END_STEP END_STRUCT END_TRANSITION END_TYPE END_VAR END_WHILE EN ENO EXIT FALSE " +
    "FOR FROM FUNCTION FUNCTION_BLOCK IF INITIAL_STEP INTERVAL MOD NOT OF ON OR PRIORITY PROGRAM " +
    "READ_ONLY READ_WRITE REPEAT RESOURCE RETAIN NON_RETAIN RETURN SINGLE STEP STRUCT TASK THEN TO " +
    "TRANSITION TRUE TYPE UNTIL VAR VAR_ACCESS VAR_CONFIG VAR_EXTERNAL VAR_GLOBAL VAR_INPUT " +
    "VAR_IN_OUT VAR_OUTPUT VAR_TEMP WHILE WITH XOR REF REF_TO NULL " +
    "BOOL BYTE WORD DWORD LWORD SINT INT DINT LINT USINT UINT UDINT ULINT REAL LREAL TIME DATE " +
    "TIME_OF_DAY TOD DATE_AND_TIME DT STRING WSTRING CHAR WCHAR LTIME LDATE LTOD LDT " +
    "ANY_NUM ANY_INT ANY_REAL ANY_BIT ANY_DATE ANY_STRING ANY_DERIVED ANY_ELEMENTARY ANY_MAGNITUDE " +
    "TON TOF TP CTU CTD CTUD R_TRIG F_TRIG SR RS TIMER COUNTER"
  ).split(" "),
);

export interface StNames {
  /** The identifier of a routine's PROGRAM block. */
  routine(name: string): string;
  /** The identifier of a tag, or undefined when the program has no tag of that name. */
  tag(name: string): string | undefined;
  /**
   * A fresh identifier for something else the text names (an R_TRIG instance, a name no tag
   * has), made from `base` once per `key`.
   */
  made(key: string, base: string): string;
  /** Tags that kept no plain identifier, with the identifier they got. */
  readonly renamed: readonly { readonly name: string; readonly plain: string; readonly id: string }[];
}

/** Identifiers for every routine and tag of the program, unique among themselves and the reserved words. */
export function stNames(program: LadderProgram): StNames {
  const taken = new Set<string>(reserved);
  const claim = (plain: string): string => {
    let id = plain;
    for (let n = 2; taken.has(id.toUpperCase()); n++) id = `${plain}_${n}`;
    taken.add(id.toUpperCase());
    return id;
  };
  const routines = new Map<string, string>();
  for (const routine of routinesOf(program)) {
    const name = String(routine.name ?? "");
    if (!routines.has(name)) routines.set(name, claim(stIdentifier(name)));
  }
  const tags = new Map<string, string>();
  const renamed: { name: string; plain: string; id: string }[] = [];
  const tagList: readonly LadderTag[] = Array.isArray(program.tags) ? program.tags : [];
  for (const tag of tagList) {
    const name = String(tag?.name ?? "");
    if (tags.has(name)) continue;
    const plain = stIdentifier(name);
    const id = claim(plain);
    tags.set(name, id);
    if (id !== plain) renamed.push({ name, plain, id });
  }
  const made = new Map<string, string>();
  return {
    routine: (name) => routines.get(String(name ?? "")) ?? stIdentifier(name),
    tag: (name) => tags.get(name),
    made: (key, base) => {
      const known = made.get(key);
      if (known !== undefined) return known;
      const id = claim(stIdentifier(base));
      made.set(key, id);
      return id;
    },
    renamed,
  };
}
