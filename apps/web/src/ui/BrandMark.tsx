// The product's brand images, served from /brand/.

export interface BrandMarkProps {
  variant?: "wordmark" | "icon";
  size?: number;
  tone?: "light" | "dark" | "auto";
  className?: string;
}

const WORDMARK_WIDTH = 3860;
const WORDMARK_HEIGHT = 900;

export function BrandMark({ variant = "wordmark", size, tone = "light", className }: BrandMarkProps) {
  if (variant === "icon") {
    const side = size ?? 32;
    return <img src="/brand/icon-512.png" alt="KIRV" width={side} height={side} className={className} />;
  }
  const height = size ?? 28;
  const width = Math.round((height * WORDMARK_WIDTH) / WORDMARK_HEIGHT);
  const style = { height, width: "auto", aspectRatio: `${WORDMARK_WIDTH} / ${WORDMARK_HEIGHT}` };
  const light = "/brand/wordmark.png";
  const dark = "/brand/wordmark-dark.png";
  const image = (src: string) => (
    <img src={src} alt="KIRV" width={width} height={height} style={style} className={className} />
  );
  if (tone === "dark") return image(dark);
  if (tone === "light") return image(light);
  return (
    <picture>
      <source srcSet={dark} media="(prefers-color-scheme: dark)" />
      {image(light)}
    </picture>
  );
}
