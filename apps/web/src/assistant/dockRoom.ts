// The room a docked assistant takes: padding on each edge by the dock's thickness there
// (0px on the other edges and while it floats), from the variables the dock sets.
export const dockRoom =
  "pt-[var(--kirv-ai-top,0px)] pr-[var(--kirv-ai-right,0px)] pb-[var(--kirv-ai-bottom,0px)] pl-[var(--kirv-ai-left,0px)]";
