// The ladder core: program model, addresses, scan engine, converter, readers and program files.

export * from "./model/index";
export * from "./address/index";
export * from "./scan/index";
export * from "./convert/index";
export * from "./readers/index";
export * from "./files/index";
export * from "./edit/index";
export * from "./sources/index";
export * from "./generate/index";
export * from "./pdf/index";
export * from "./draw/index";
export * from "./monitor/index";
export * from "./simulator/index";
export * from "./help/index";
