// The progress steps of one run. Each change is reported at once.
import type { Step } from "./assistantTypes";

export class StepTracker {
  private steps: Step[] = [];

  constructor(private readonly onChange: (steps: Step[]) => void = () => {}) {}

  get value(): Step[] {
    return this.steps;
  }

  /** Marks the current step done and starts a new one. */
  start(id: string, label: string): void {
    this.change([...this.finished(), { id, label, state: "doing" }]);
  }

  /** Sets the detail of the last step. */
  detail(text: string): void {
    const last = this.steps[this.steps.length - 1];
    if (last) this.change([...this.steps.slice(0, -1), { ...last, detail: text }]);
  }

  /** Marks the current step done and adds a skipped one. */
  skip(id: string, label: string, detail?: string): void {
    this.change([...this.finished(), { id, label, state: "skipped", ...(detail === undefined ? {} : { detail }) }]);
  }

  /** Marks the current step done. */
  done(): void {
    if (this.current() >= 0) this.change(this.finished());
  }

  /** Marks the current step failed, with the detail when one is given. */
  fail(detail?: string): void {
    const at = this.current();
    if (at < 0) return;
    this.change(
      this.steps.map((step, i) =>
        i === at ? { ...step, state: "failed", ...(detail === undefined ? {} : { detail }) } : step,
      ),
    );
  }

  private current(): number {
    return this.steps.findIndex((step) => step.state === "doing");
  }

  private finished(): Step[] {
    return this.steps.map((step) => (step.state === "doing" ? { ...step, state: "done" } : step));
  }

  private change(steps: Step[]): void {
    this.steps = steps;
    this.onChange(steps);
  }
}
