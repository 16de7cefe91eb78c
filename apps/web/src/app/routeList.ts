// The routes of the front end, each also delivered as its own page file
// ("/workspace" as workspace.html) so a reload or a direct visit finds it.
export const PAGE_ROUTES = [
  "/",
  "/workspace",
  "/project",
  "/chat",
  "/ladder",
  "/monitor",
  "/convert",
  "/documents",
  "/hmi",
  "/cad",
  "/settings",
] as const;

/** The page file of a route: "/" is index.html, "/workspace" is workspace.html. */
export function pageFileOf(route: string): string {
  return route === "/" ? "index.html" : `${route.slice(1)}.html`;
}
