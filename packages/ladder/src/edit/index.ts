// The ladder editor's document state and editing operations, without any UI.

export * from "./history";
export * from "./normaliseLoaded";
export * from "./newElement";
export * from "./saveDigest";
export * from "./editingState";
export * from "./routineRungs";
export * from "./instructionEdits";
export * from "./networkEdits";
export * from "./placeFromPalette";
export * from "./branchEdits";
export * from "./clipboard";
export * from "./moveInstruction";
export * from "./declareTag";
export * from "./routineEdits";
export * from "./editorReducer";
export * from "./tagEdits";
export * from "./dragDrop";
export * from "./menuEdits";
export * from "./contextMenus";
export * from "./menuPlacement";
export * from "./instructionAdvice";
export * from "./routineTabs";
export * from "./paletteTips";
export * from "./tagOrder";
