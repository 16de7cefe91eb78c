// Programs written by the local model from a description.

export * from "./ladderPrompts";
export * from "./replyObject";
export { readLadderReply, type LadderReply, type ReplyElement, type ReplyRung } from "./replySchema";
export * from "./parseLadderReply";
export * from "./generateLadder";
export * from "./mergeGenerated";
