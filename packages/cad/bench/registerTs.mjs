// Lets Node run the package's TypeScript sources directly for the benchmark:
// imports without an extension resolve to .ts files, which are transpiled on load.
import { register } from "node:module";

register("./tsLoader.mjs", import.meta.url);
