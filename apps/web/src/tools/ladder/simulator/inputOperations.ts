// The operations that drive the simulation's inputs, by tag name.

export interface InputOperations {
  readonly toggle: (name: string) => void;
  readonly hold: (name: string, pressed: boolean) => void;
  readonly setValue: (name: string, value: number) => void;
}

/** Pointer and key handlers that hold an input while pressed. */
export function holdHandlers(hold: (pressed: boolean) => void) {
  const key = (pressed: boolean) => (event: { key: string; repeat?: boolean; preventDefault(): void }) => {
    if (event.key !== " " && event.key !== "Enter") return;
    event.preventDefault();
    if (!event.repeat) hold(pressed);
  };
  return {
    onPointerDown: () => hold(true),
    onPointerUp: () => hold(false),
    onPointerLeave: (event: { buttons: number }) => {
      if (event.buttons !== 0) hold(false);
    },
    onKeyDown: key(true),
    onKeyUp: key(false),
  };
}
