export * from "./widgetValues";
export * from "./faceplates";
export * from "./widgetView";
export * from "./screenView";
