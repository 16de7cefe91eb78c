// The converter to Structured Text, SCL, neutral rung text and PLCopen XML.

export * from "./conversionNote";
export * from "./names";
export * from "./targets";
export { structuredText, type StructuredTextTarget, type WrittenText } from "./structuredText";
export { neutralText, neutralRung, neutralProgram } from "./neutralText";
export { plcopenXml, plcopenTimestamp, tc6Namespace, xhtmlNamespace } from "./plcopenXml";
export * from "./convertProgram";
