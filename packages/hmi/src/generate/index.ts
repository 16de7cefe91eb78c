export * from "./jsonObject";
export * from "./tagIndex";
export * from "./screenPrompts";
export * from "./replyReaders";
export * from "./normaliseScreenReply";
export * from "./generateScreen";
