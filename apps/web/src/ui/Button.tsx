// The kit's button. With asChild it gives its classes to the one element it wraps
// (a link), so links can look like buttons and keep link semantics.
import { forwardRef, type ButtonHTMLAttributes } from "react";
import { Slot } from "@radix-ui/react-slot";
import { joinClasses } from "./joinClasses";

export type ButtonVariant = "default" | "primary" | "secondary" | "ghost" | "outline";
export type ButtonSize = "sm" | "md" | "lg" | "icon";

const BASE =
  "inline-flex items-center justify-center gap-2 rounded-[0.375rem] text-sm font-medium whitespace-nowrap transition-colors " +
  "focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-teal-400 focus-visible:ring-offset-2 " +
  "disabled:pointer-events-none disabled:opacity-50";

const VARIANTS: Record<ButtonVariant, string> = {
  default: "bg-ink-900 text-white hover:bg-ink-800",
  primary: "bg-teal text-white hover:bg-teal-500",
  secondary: "bg-ink-100 text-ink-900 hover:bg-ink-200",
  ghost: "text-ink-900 hover:bg-ink-100",
  outline: "border border-ink-200 bg-transparent text-ink-900 hover:bg-ink-50",
};

const SIZES: Record<ButtonSize, string> = {
  sm: "h-8 px-3",
  md: "h-10 px-4",
  lg: "h-12 px-6 text-base",
  icon: "h-10 w-10",
};

/** The classes of a button of the given look; exported for elements that cannot be a Button. */
export function buttonClasses(variant: ButtonVariant = "default", size: ButtonSize = "md", className?: string) {
  return joinClasses(BASE, VARIANTS[variant], SIZES[size], className);
}

export interface ButtonProps extends ButtonHTMLAttributes<HTMLButtonElement> {
  variant?: ButtonVariant;
  size?: ButtonSize;
  asChild?: boolean;
}

export const Button = forwardRef<HTMLButtonElement, ButtonProps>(function Button(
  { variant = "default", size = "md", asChild = false, className, type, ...rest },
  ref,
) {
  const classes = buttonClasses(variant, size, className);
  if (asChild) return <Slot ref={ref} className={classes} {...rest} />;
  return <button ref={ref} type={type ?? "button"} className={classes} {...rest} />;
});
Button.displayName = "Button";
