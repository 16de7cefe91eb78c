// The look of the one-line banners above a tool: a warning on the warning colour, an
// error on the danger colour, both from the theme's status tokens.
export const warningBanner = "border-b border-warning/50 bg-warning/15 px-3 py-1.5 text-xs text-ink-900";
export const errorBanner = "border-b border-danger/40 bg-danger/10 px-3 py-1.5 text-xs text-danger";
