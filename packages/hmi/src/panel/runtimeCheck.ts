// What the panel runtime script must never hold: text that would end the script
// element it is inlined into, and anything that could load code or reach the network.

const FORBIDDEN: readonly RegExp[] = [
  /<\/script/i,
  /<!--/,
  /\bimport\s*\(/,
  /\bfetch\s*\(/,
  /\bXMLHttpRequest\b/,
  /\bWebSocket\b/,
  /\bEventSource\b/,
  /\bsendBeacon\b/,
];

/** The first forbidden text in a runtime script with its offset, or null. */
export function runtimeFault(code: string): { readonly text: string; readonly at: number } | null {
  for (const pattern of FORBIDDEN) {
    const hit = pattern.exec(code);
    if (hit) return { text: hit[0], at: hit.index };
  }
  return null;
}
