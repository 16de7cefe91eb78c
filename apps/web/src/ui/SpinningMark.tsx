// The product mark turning: the busy sign of the chat and the assistant.
import type { CSSProperties } from "react";
import { ProductMark } from "./ProductMark";
import { joinClasses } from "./joinClasses";

export interface SpinningMarkProps {
  size?: number;
  seconds?: number;
  color?: string;
  className?: string;
  label?: string;
}

export function SpinningMark({ size = 16, seconds = 2.6, color, className, label }: SpinningMarkProps) {
  const style = { width: size, height: size, "--kirv-spin-seconds": `${seconds}s` } as CSSProperties;
  return (
    <>
      <span
        aria-hidden
        className={joinClasses("kirv-spin inline-flex shrink-0 items-center justify-center", className)}
        style={style}
      >
        <ProductMark size={(0.72 * size * 140) / 195} color={color} />
      </span>
      {label && <span className="sr-only">{label}</span>}
    </>
  );
}
