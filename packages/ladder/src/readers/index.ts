// Readers of ladder logic from L5X exports and PLCopen TC6 XML files.

export * from "./xmlDocument";
export * from "./rungText";
export * from "./rockwellInstructions";
export { readRungText, type ReadRung } from "./readRungText";
export { type ReaderResult, isReaderError } from "./readerResult";
export * from "./readL5x";
export * from "./readPlcopen";
export { readLdNetwork, type LdCounters } from "./readLdNetwork";
