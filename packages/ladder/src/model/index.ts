// The ladder program model: document types, instruction catalogue, routines and the rung logic tree.

export * from "./program";
export * from "./devices";
export * from "./instructions";
export * from "./logicNode";
export * from "./normaliseTree";
export * from "./treeEdits";
export * from "./toLogicTree";
export * from "./routines";
export * from "./uniqueIds";
export * from "./members";
export { newNodeId, reserveNodeId } from "./nodeIds";
export * from "./repairProgram";
