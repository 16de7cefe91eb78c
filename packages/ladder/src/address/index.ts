// Addresses of the simulated controller and its terminal strips.

export * from "./controllerModel";
export * from "./address";
export * from "./addressAdvice";
export * from "./nextFreeAddress";
export * from "./terminals";
