// The timed steps of going online and of a download or upload: each comes due at
// the running sum of the delays before it.

import { ControllerModel } from "../address/controllerModel";

export interface TimedStep {
  readonly text: string;
  readonly detail?: string;
  /** Milliseconds after the previous step. */
  readonly delay: number;
}

export const onlineSteps: readonly TimedStep[] = [
  { text: "Connecting to the controller", detail: `${ControllerModel.model} on the simulated backplane`, delay: 340 },
  { text: "Checking the program in the controller", detail: "comparing it with what is on screen", delay: 520 },
  { text: "Mapping tags to terminals", detail: "inputs on I, outputs on Q", delay: 460 },
  { text: "Forcing outputs off", detail: "nothing energised until the first scan says so", delay: 380 },
  { text: "Processor to RUN", detail: "the scan starts now", delay: 300 },
];

export type TransferKind = "download" | "upload";

export const transferSteps: Readonly<Record<TransferKind, readonly TimedStep[]>> = {
  download: [
    { text: "Connecting to the controller", delay: 380 },
    { text: "Switching the processor to PROGRAM", delay: 520 },
    { text: "Compiling the project", delay: 900 },
    { text: "Transferring logic and tags", delay: 1100 },
    { text: "Verifying controller memory", delay: 760 },
    { text: "Switching to RUN", delay: 440 },
  ],
  upload: [
    { text: "Connecting to the controller", delay: 420 },
    { text: "Reading controller memory", delay: 700 },
    { text: "Rebuilding the project", delay: 620 },
    { text: "Checking tags against the I/O list", delay: 500 },
  ],
};

export interface StepSchedule {
  /** When each step comes due, in milliseconds from the start. */
  readonly due: readonly number[];
  readonly finished: number;
  readonly done: number;
}

/** The schedule of a step list: the steps, then finished and done after the given pauses. */
export function stepSchedule(steps: readonly TimedStep[], finishedAfter: number, doneAfter: number): StepSchedule {
  const due: number[] = [];
  let at = 0;
  for (const step of steps) due.push((at += step.delay));
  return { due, finished: at + finishedAfter, done: at + doneAfter };
}

export const onlineSchedule = stepSchedule(onlineSteps, 220, 900);
export const transferSchedule = (kind: TransferKind) => stepSchedule(transferSteps[kind], 260, 1000);
