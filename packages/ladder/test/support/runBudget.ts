// Property tests are bounded by their number of runs, not by the clock: on a busy
// machine they take longer, they do not check less.
export const RUN_BUDGET = { timeout: 0 } as const;
