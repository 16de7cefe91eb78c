// Joins class names; where two utilities set the same property, the later one wins,
// so a caller's className overrides a component's own size or colour.
import { clsx, type ClassValue } from "clsx";
import { twMerge } from "tailwind-merge";

export type { ClassValue };

export function joinClasses(...classes: ClassValue[]): string {
  return twMerge(clsx(classes));
}
