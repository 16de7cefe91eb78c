export * from "./controllerIo";
export * from "./frontPlate";
export * from "./wiringLayout";
export * from "./timerCounter";
export * from "./transferSteps";
export * from "./inputDrive";
