// Program files, foreign sources and the worked examples.

export * from "./programShape";
export * from "./projectFile";
export * from "./proprietaryFormats";
export * from "./readSourceFile";
export * from "./workedExamples";
