// The shape of a set of tag values, read by the tag space and its slot-backed maps.

/** Tag name to value; null stands for a value that is not a finite number. */
export type TagValues = ReadonlyMap<string, number | null>;
