// A hidden file chooser opened from a menu: its ref and the command that opens it.
import { useCallback, useRef, type RefObject } from "react";

export function useFilePicker(): [RefObject<HTMLInputElement | null>, () => void] {
  const ref = useRef<HTMLInputElement>(null);
  const open = useCallback(() => ref.current?.click(), []);
  return [ref, open];
}
