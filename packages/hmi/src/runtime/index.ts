export * from "./alarmLists";
export * from "./writesActions";
export * from "./hmiRuntime";
export * from "./operateLoop";
