import { afterEach, describe, expect, it, vi } from "vitest";
import { act, render } from "@testing-library/react";
import { NearBlocks, blockSize, blocksOf } from "./NearBlocks";

interface Item {
  name: string;
  value: number;
}

const items = (count: number): Item[] => Array.from({ length: count }, (_, i) => ({ name: `T${i}`, value: 0 }));

function list(start: Item[]) {
  const drawn: string[] = [];
  const row = (item: Item, index: number) => {
    drawn.push(item.name);
    return (
      <li key={item.name} data-row={item.name} data-index={index}>
        {item.value}
      </li>
    );
  };
  const view = render(
    <ul>
      <NearBlocks items={start} row={row} rowHeight={20} className="space-y-1" />
    </ul>,
  );
  const update = (next: Item[]) => {
    drawn.length = 0;
    view.rerender(
      <ul>
        <NearBlocks items={next} row={row} rowHeight={20} className="space-y-1" />
      </ul>,
    );
  };
  return { ...view, drawn, update };
}

describe("blocksOf", () => {
  it.each([
    [0, []],
    [1, [1]],
    [blockSize, [blockSize]],
    [blockSize + 1, [blockSize, 1]],
    [3 * blockSize + 5, [blockSize, blockSize, blockSize, 5]],
  ])("splits %i items into blocks of %j", (count, sizes) => {
    const blocks = blocksOf(items(count));
    expect(blocks.map((b) => b.length)).toEqual(sizes);
    expect(blocks.flat().map((i) => i.name)).toEqual(items(count).map((i) => i.name));
  });
});

describe("NearBlocks", () => {
  afterEach(() => vi.unstubAllGlobals());

  it("draws a short list as plain rows and a long one in blocks, every row in order with its index", () => {
    const short = list(items(5));
    expect(short.container.querySelector("ul")!.children).toHaveLength(5);
    short.unmount();

    const long = list(items(100));
    const rows = [...long.container.querySelectorAll("[data-row]")];
    expect(rows.map((r) => r.getAttribute("data-row"))).toEqual(items(100).map((i) => i.name));
    expect(rows.map((r) => Number(r.getAttribute("data-index")))).toEqual(items(100).map((_, i) => i));
    expect(long.container.querySelector("ul")!.children).toHaveLength(Math.ceil(100 / blockSize));
  });

  it("draws again only the block holding a changed item", () => {
    const start = items(100);
    const view = list(start);
    const next = start.map((item, i) => (i === 40 ? { ...item, value: 1 } : item));
    view.update(next);
    expect(view.drawn).toEqual(next.slice(blockSize, 2 * blockSize).map((i) => i.name));
    expect(view.container.querySelector('[data-row="T40"]')!.textContent).toBe("1");
    view.update(next);
    expect(view.drawn).toEqual([]);
  });

  it("draws a block away from the screen as an empty frame of its rows' height, and its rows when it comes near", () => {
    const observed: { target: Element; report: (near: boolean) => void }[] = [];
    vi.stubGlobal(
      "IntersectionObserver",
      class {
        constructor(private readonly callback: IntersectionObserverCallback) {}
        observe(target: Element) {
          observed.push({
            target,
            report: (near) =>
              this.callback(
                [{ target, isIntersecting: near, boundingClientRect: { height: 700 } } as IntersectionObserverEntry],
                this as unknown as IntersectionObserver,
              ),
          });
        }
        unobserve() {}
      },
    );
    const view = list(items(80));
    const blocks = () => [...view.container.querySelector("ul")!.children] as HTMLElement[];
    // The first block starts drawn; the others wait for the observer.
    expect(blocks().map((b) => b.querySelectorAll("[data-row]").length)).toEqual([blockSize, 0, 0]);
    expect(blocks()[1]!.style.height).toBe(`${blockSize * 20}px`);
    expect(blocks()[2]!.style.height).toBe(`${(80 - 2 * blockSize) * 20}px`);

    act(() => observed.find((o) => o.target === blocks()[1])!.report(true));
    expect(blocks()[1]!.querySelectorAll("[data-row]")).toHaveLength(blockSize);
    // Leaving keeps the height it was drawn at.
    act(() => observed.find((o) => o.target === blocks()[1])!.report(false));
    expect(blocks()[1]!.querySelectorAll("[data-row]")).toHaveLength(0);
    expect(blocks()[1]!.style.height).toBe("700px");
  });
});
