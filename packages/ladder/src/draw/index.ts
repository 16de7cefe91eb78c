export * from "./symbolShapes";
export * from "./cellLayout";
