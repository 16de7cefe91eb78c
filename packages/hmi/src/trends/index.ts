export * from "./sampleRing";
export * from "./trendRecorder";
export * from "./trendSampler";
export * from "./runCsv";
export * from "./runChart";
