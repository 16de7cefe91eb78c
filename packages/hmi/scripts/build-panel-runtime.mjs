// build-panel-runtime: bundles src/panel into one classic script, the runtime
// every exported panel carries, and writes it where the front end serves it
// (/panel/runtime.js). Fails when the script could end the panel's script
// element or reach the network.
// Run: npm run panel:build -w @kirv/hmi
/* global console, process */

import { build } from "vite";
import { mkdirSync, writeFileSync } from "node:fs";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { runtimeFault } from "../src/panel/runtimeCheck.ts";

const here = dirname(fileURLToPath(import.meta.url));
const entry = resolve(here, "../src/panel/runtimeEntry.ts");
export const RUNTIME_TARGET = resolve(here, "../../../apps/web/public/panel/runtime.js");

/** The runtime's text; throws when it is not one safe script. */
export async function bundlePanelRuntime() {
  const out = await build({
    configFile: false,
    logLevel: "warn",
    define: { "process.env.NODE_ENV": JSON.stringify("production") },
    build: {
      lib: { entry, formats: ["iife"], name: "kirvPanel", fileName: () => "runtime.js" },
      write: false,
      // Folding constants would rebuild texts the sources keep apart, such as a comment opener.
      minify: false,
      rollupOptions: { output: { minify: { compress: false, mangle: true, codegen: { removeWhitespace: true } } } },
      sourcemap: false,
    },
  });
  const outputs = (Array.isArray(out) ? out[0] : out).output;
  const chunk = outputs[0];
  if (outputs.length !== 1 || chunk.type !== "chunk") {
    throw new Error(`expected one script, got ${outputs.map((o) => o.fileName).join(", ")}`);
  }
  const fault = runtimeFault(chunk.code);
  if (fault !== null) {
    throw new Error(`the runtime contains "${fault.text}" at ${fault.at}, so it cannot be inlined into a panel`);
  }
  return chunk.code;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  try {
    const code = await bundlePanelRuntime();
    mkdirSync(dirname(RUNTIME_TARGET), { recursive: true });
    writeFileSync(RUNTIME_TARGET, code);
    console.log(`build-panel-runtime: ${RUNTIME_TARGET} (${code.length} bytes)`);
  } catch (e) {
    console.error(`build-panel-runtime: ${e instanceof Error ? e.message : String(e)}`);
    process.exit(1);
  }
}
