// The product mark: two bars that cross.

export interface ProductMarkProps {
  size?: number;
  color?: string;
  title?: string;
  className?: string;
}

export function ProductMark({ size = 24, color = "currentColor", title, className }: ProductMarkProps) {
  const labelled = title !== undefined;
  return (
    <svg
      viewBox="0 0 195 140"
      height={size}
      width={(195 * size) / 140}
      className={className}
      role={labelled ? "img" : undefined}
      aria-label={labelled ? title : undefined}
      aria-hidden={labelled ? undefined : true}
    >
      {labelled && <title>{title}</title>}
      <polygon points="1,0 35,0 195,140 161,140" fill={color} />
      <polygon points="160,0 194,0 34,140 0,140" fill={color} />
    </svg>
  );
}
