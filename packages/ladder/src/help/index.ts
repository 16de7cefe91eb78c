export * from "./helpTopic";
export * from "./helpTopics";
export * from "./helpSearch";
export * from "./instructionHelp";
export * from "./helpDiagrams";
