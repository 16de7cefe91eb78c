export * from "./alarmRuntime";
export * from "./alarmBook";
export * from "./bulkAlarms";
