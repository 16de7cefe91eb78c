// The three size formats of the pages.

/** Kilobytes with one decimal: the imported program's file size ("12.3"). */
export function kilobytes(bytes: number): string {
  return (bytes / 1024).toFixed(1);
}

/** A project file's size: "1023 B", "2 kB", "1.5 MB". */
export function fileSize(bytes: number): string {
  if (bytes < 1024) return `${bytes} B`;
  if (bytes < 1_048_576) return `${Math.round(bytes / 1024)} kB`;
  return `${(bytes / 1_048_576).toFixed(1)} MB`;
}

const MODEL_UNITS = ["KB", "MB", "GB", "TB"] as const;

/** An installed model's size: "512 B", "6.9 GB"; divided by 1024 until below 1024 or in TB. */
export function modelSize(bytes: number): string {
  if (bytes < 1024) return `${bytes} B`;
  let value = bytes / 1024;
  let unit = 0;
  while (value >= 1024 && unit < MODEL_UNITS.length - 1) {
    value /= 1024;
    unit += 1;
  }
  return `${value.toFixed(1)} ${MODEL_UNITS[unit]}`;
}
