export * from "./validateDrawing";
