// Bytes as base64 text: turned into a binary string 8192 bytes at a time (large
// arguments overflow the call stack), joined, then encoded once.
const SLICE = 8192;

export function bytesToBase64(bytes: Uint8Array): string {
  const parts: string[] = [];
  for (let start = 0; start < bytes.length; start += SLICE)
    parts.push(String.fromCharCode(...bytes.subarray(start, start + SLICE)));
  return btoa(parts.join(""));
}
