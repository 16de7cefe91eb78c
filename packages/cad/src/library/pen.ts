import type { CadEntity } from "../model/types";
import { newEntityId } from "../model/ids";

// Collects entities with one id prefix; the builders of symbols, frames and templates draw with it.
export class Pen {
  readonly entities: CadEntity[] = [];

  constructor(private readonly prefix: string) {}

  nextId(): string {
    return newEntityId(this.prefix);
  }

  private add(e: Record<string, unknown> & { type: CadEntity["type"]; layer: string }): void {
    this.entities.push({ id: newEntityId(this.prefix), ...e } as CadEntity);
  }

  line(layer: string, x1: number, y1: number, x2: number, y2: number): this {
    this.add({ type: "line", layer, a: { x: x1, y: y1 }, b: { x: x2, y: y2 } });
    return this;
  }

  rect(layer: string, x1: number, y1: number, x2: number, y2: number): this {
    this.add({ type: "rect", layer, a: { x: x1, y: y1 }, b: { x: x2, y: y2 } });
    return this;
  }

  circle(layer: string, x: number, y: number, r: number): this {
    this.add({ type: "circle", layer, c: { x, y }, r });
    return this;
  }

  arc(layer: string, x: number, y: number, r: number, start: number, end: number): this {
    this.add({ type: "arc", layer, c: { x, y }, r, start, end });
    return this;
  }

  text(layer: string, x: number, y: number, text: string, height = 3): this {
    this.add({ type: "text", layer, at: { x, y }, text, height });
    return this;
  }

  push(entities: readonly CadEntity[]): this {
    this.entities.push(...entities);
    return this;
  }
}
