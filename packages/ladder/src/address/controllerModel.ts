// The fixed profile of the simulated compact controller.

export const ControllerModel = {
  model: "QHR CPU 1212C",
  digitalInputs: 8,
  digitalOutputs: 6,
  analogInputs: 2,
  analogOutputs: 1,
  analogInBase: 64,
  analogOutBase: 80,
} as const;

/** Memory bits M0.0 to M127.7; these limits bind only the automatic choice of an address. */
export const memoryBits = 1024;
/** Memory words MW0 to MW254. */
export const memoryWords = 128;
/** Timers T0 to T255 and counters C0 to C255. */
export const timerCounterCount = 256;
