// Notes of the converter and the readers: what did not carry over, and what needs a person.

export type NoteSeverity = "info" | "warning" | "manual";

export interface ConversionNote {
  readonly severity: NoteSeverity;
  /** The program's name for notes about the whole program, else "{routine}, rung {n}". */
  readonly where: string;
  readonly message: string;
}

export interface NoteCounts {
  readonly info: number;
  readonly warning: number;
  readonly manual: number;
}

/** How many notes of each severity a list holds. */
export function noteCounts(notes: readonly ConversionNote[]): NoteCounts {
  let info = 0;
  let warning = 0;
  let manual = 0;
  for (const note of notes) {
    if (note.severity === "info") info++;
    else if (note.severity === "warning") warning++;
    else if (note.severity === "manual") manual++;
  }
  return { info, warning, manual };
}

/** A note as a writer or reader records it. */
export function note(severity: NoteSeverity, where: string, message: string): ConversionNote {
  return { severity, where, message };
}
