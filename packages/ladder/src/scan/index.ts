// The scan engine of the simulated controller and its companions.

export * from "./scanResult";
export * from "./operands";
export { destinationProblem } from "./destination";
export * from "./runScan";
export { IdFlagView } from "./idFlagView";
export * from "./runPreparation";
export * from "./checkProgram";
export { parseMember } from "../model/members";
