// File names within the project folder's name limit: the stem is cut, the extension kept.

/** The most characters (Unicode code points) a file name in the project folder may have. */
export const FILE_NAME_LIMIT = 80;

/** `stem` + `extension` (with its dot), the stem cut so that the whole name fits the limit. */
export function fileNameWithin(stem: string, extension: string): string {
  const room = FILE_NAME_LIMIT - Array.from(extension).length;
  const chars = Array.from(stem);
  // White space where the cut falls would be trimmed away from the stem's end anyway.
  const cut = chars.length > room ? chars.slice(0, room).join("").trimEnd() : stem;
  return `${cut}${extension}`;
}
