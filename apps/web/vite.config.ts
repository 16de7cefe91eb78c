import { defineConfig, type Plugin } from "vite";
import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";
import { PAGE_ROUTES, pageFileOf } from "./src/app/routeList";
import { firstScreenFontFiles } from "./src/app/firstScreenFonts";

// Every route (and the not-found page) is delivered as its own page file, so a reload
// or a direct visit of "/workspace" finds workspace.html. The router draws the page.
function routePages(): Plugin {
  return {
    name: "kirv-route-pages",
    apply: "build",
    enforce: "post",
    generateBundle(_options, bundle) {
      const index = bundle["index.html"];
      if (!index || index.type !== "asset") this.error("index.html is missing from the bundle");
      const files = [...PAGE_ROUTES.map(pageFileOf), "404.html"].filter((file) => file !== "index.html");
      for (const fileName of files) this.emitFile({ type: "asset", fileName, source: index.source });
    },
  };
}

// The first screen's fonts are fetched from the head, while the script loads, instead of
// once the first layout finds them (which drew the text in a fallback face, then again).
function firstScreenFontPreloads(): Plugin {
  return {
    name: "kirv-first-screen-fonts",
    apply: "build",
    transformIndexHtml: {
      order: "post",
      handler: (_html, context) =>
        firstScreenFontFiles(Object.keys(context.bundle ?? {})).map((href) => ({
          tag: "link",
          attrs: { rel: "preload", href, as: "font", type: "font/woff2", crossorigin: "" },
          injectTo: "head",
        })),
    },
  };
}

// `npm run dev` works against a running development host (kirv-devhost): its
// endpoints are proxied, and the page loads the host's bridge before its own
// scripts, as the studio's pages do.
const devHost = process.env.KIRV_DEVHOST ?? "http://127.0.0.1:1421";

function devHostBridge(): Plugin {
  return {
    name: "kirv-devhost-bridge",
    apply: "serve",
    transformIndexHtml: () => [{ tag: "script", attrs: { src: "/__kirv/bridge.js" }, injectTo: "head-prepend" }],
  };
}

export default defineConfig({
  plugins: [react(), tailwindcss(), firstScreenFontPreloads(), routePages(), devHostBridge()],
  // Assets are served from the root of the app's own origin (custom scheme or dev host).
  base: "/",
  server: {
    host: "127.0.0.1",
    port: 1420,
    strictPort: true,
    proxy: { "/__kirv": { target: devHost, changeOrigin: true } },
  },
  build: { outDir: "dist", emptyOutDir: true, assetsInlineLimit: 0 },
});
