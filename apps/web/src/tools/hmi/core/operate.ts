// Operator actions the designer runs on the engine outside a widget.
import type { HmiRuntime } from "@kirv/hmi";

/** Acknowledges every alarm now. */
export function acknowledgeAll(runtime: HmiRuntime): void {
  runtime.fire([{ kind: "ackAll" }], Date.now());
}
