// The font files the first screen draws with (body text, the home page's heading, the
// sidebar's "Studio"), fetched from the page's head so the text is not drawn twice.
export const FIRST_SCREEN_FONTS = [
  "public-sans-latin-wght-normal",
  "saira-latin-700-normal",
  "jetbrains-mono-latin-wght-normal",
] as const;

/** The built file of each first-screen font among `fileNames` ("assets/<name>-<hash>.woff2"), as a root path. */
export function firstScreenFontFiles(fileNames: readonly string[]): string[] {
  return FIRST_SCREEN_FONTS.map((font) => {
    const built = fileNames.find((file) => new RegExp(`^assets/${font}-[\\w-]+\\.woff2$`).test(file));
    if (!built) throw new Error(`the built front end has no ${font}.woff2`);
    return `/${built}`;
  });
}
