import { spawnSync } from "node:child_process";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

// Debian's python3-ezdxf, an independent DXF reader (the system Python, not a user's own).
const PYTHON = "/usr/bin/python3";
const DUMP = join(import.meta.dirname, "ezdxf_dump.py");

export const ezdxfAvailable = spawnSync(PYTHON, ["-c", "import ezdxf"]).status === 0;
export const EZDXF_MISSING =
  "python3-ezdxf is not installed (scripts/install-deps.sh installs it): ezdxf checks skipped";

export interface EzdxfEntity {
  type: string;
  layer: string;
  points?: [number, number][];
  r?: number;
  angles?: [number, number];
  closed?: boolean;
  text?: string;
  height?: number;
  ratio?: number;
}

export interface EzdxfDocument {
  version: string;
  layers: [string, number][];
  entities: EzdxfEntity[];
}

// Loads DXF text with ezdxf.readfile; throws with ezdxf's own message when it refuses the file.
export function loadWithEzdxf(text: string): EzdxfDocument {
  const file = join(mkdtempSync(join(tmpdir(), "kirv-dxf-")), "drawing.dxf");
  writeFileSync(file, text, "utf8");
  const run = spawnSync(PYTHON, [DUMP, file], { encoding: "utf8" });
  if (run.status !== 0) throw new Error(run.stderr.trim().split("\n").at(-1));
  return JSON.parse(run.stdout) as EzdxfDocument;
}
