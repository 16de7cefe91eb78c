import { readFileSync, readdirSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";

const src = resolve(dirname(fileURLToPath(import.meta.url)), "../src");

function sourceFiles(dir: string): string[] {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    if (name.endsWith(".ts")) return [path];
    return name.includes(".") ? [] : sourceFiles(path);
  });
}

function importsOf(file: string): string[] {
  const text = readFileSync(file, "utf8");
  return [...text.matchAll(/^(?:import|export)[^"';]*?from\s+"([^"]+)"/gm)].map((m) => m[1] as string);
}

function resolveImport(from: string, specifier: string): string {
  const base = resolve(dirname(from), specifier);
  return base.endsWith(".ts") ? base : `${base}.ts`;
}

describe("the package's imports", () => {
  it("reach only its own files, so it runs in the page and in the stand-alone panel alike", () => {
    const outside = sourceFiles(src).flatMap((file) =>
      importsOf(file)
        .filter((specifier) => !specifier.startsWith("."))
        .map((specifier) => `${file}: ${specifier}`),
    );
    expect(outside).toEqual([]);
  });

  it("keep the scan engine and the model apart from the converter, readers and files", () => {
    const seen = new Set<string>();
    const visit = (file: string): void => {
      if (seen.has(file)) return;
      seen.add(file);
      for (const specifier of importsOf(file)) visit(resolveImport(file, specifier));
    };
    visit(join(src, "scan", "index.ts"));
    visit(join(src, "model", "index.ts"));
    const reached = [...seen].map((f) => f.slice(src.length + 1));
    expect(reached.filter((f) => !f.startsWith("scan/") && !f.startsWith("model/"))).toEqual([]);
    expect(reached).toContain("model/toLogicTree.ts");
  });
});
