export * from "./replyJson";
export * from "./placementPrompt";
export * from "./buildPlacement";
