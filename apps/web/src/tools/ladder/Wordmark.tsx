// The product's word mark: every letter but the last in ink, the last in teal.
const face = `Pirulen, "Eurostile", "Square721 BT", "Michroma", "Orbitron", "Bank Gothic", "Trebuchet MS", system-ui, sans-serif`;

export function Wordmark({
  size = 18,
  tone = "dark",
  suffix,
  word = "KIRV",
}: {
  size?: number;
  tone?: "dark" | "light";
  suffix?: string;
  word?: string;
}) {
  return (
    <span
      data-testid="wordmark"
      className="inline-flex items-baseline whitespace-nowrap"
      style={{ fontFamily: face, fontSize: size, fontWeight: 700, letterSpacing: `${0.11 * size}px`, lineHeight: 1 }}
    >
      <span style={{ color: tone === "dark" ? "#0F172A" : "#F8FAFC" }}>{word.slice(0, -1)}</span>
      <span style={{ color: "#35B6BB" }}>{word.slice(-1)}</span>
      {suffix && (
        <span
          style={{
            fontSize: 0.55 * size,
            fontWeight: 600,
            letterSpacing: `${0.05 * size}px`,
            marginLeft: 0.42 * size,
            color: tone === "dark" ? "#64748B" : "#94A3B8",
          }}
        >
          {suffix}
        </span>
      )}
    </span>
  );
}
