// The monitor's run state and trend chart.

export * from "./monitorRun";
export * from "./trendChart";
