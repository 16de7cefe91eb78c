// Writes the faces the studio's PDFs print with into packages/pdf/src/dejaVu.generated.js:
// DejaVu Sans, DejaVu Sans Bold and DejaVu Sans Mono from Debian's fonts-dejavu-core
// (scripts/install-deps.sh installs it), each TrueType file as base64 text. The web build
// bundles that module into the PDF code; nothing is fetched when the studio runs.
// Run by scripts/install-deps.sh and the web build; it rewrites the file only when it changes.
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { fileURLToPath } from "node:url";

const FONT_DIR = "/usr/share/fonts/truetype/dejavu";
const FACES = {
  dejaVuSans: "DejaVuSans.ttf",
  dejaVuSansBold: "DejaVuSans-Bold.ttf",
  dejaVuSansMono: "DejaVuSansMono.ttf",
};
const target = fileURLToPath(new URL("../packages/pdf/src/dejaVu.generated.js", import.meta.url));

const missing = Object.values(FACES).filter((file) => !existsSync(`${FONT_DIR}/${file}`));
if (missing.length > 0) {
  console.error(`${missing.join(", ")} not found in ${FONT_DIR}: install fonts-dejavu-core (scripts/install-deps.sh).`);
  process.exit(1);
}

const lines = [
  "// Written by scripts/bundle-pdf-faces.mjs from Debian's fonts-dejavu-core: do not edit.",
  "// The faces' licence: packages/pdf/DejaVu-licence.txt.",
  ...Object.entries(FACES).map(
    ([name, file]) => `export const ${name} = "${readFileSync(`${FONT_DIR}/${file}`).toString("base64")}";`,
  ),
  "",
];
const text = lines.join("\n");
if (!existsSync(target) || readFileSync(target, "utf8") !== text) writeFileSync(target, text);
